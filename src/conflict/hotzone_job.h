#pragma once

#include "core/errors.h"

#include <QStringList>

#include <exception>
#include <optional>

namespace cvn {

// One flight's prediction on some thread, and what it raised there.
struct HotzoneJob {
    qint64 flight = 0;
    QStringList notices;
    bool endsFatally = false;  // the last notice kept is a fatal one
    std::optional<CorvaneError> ownError;
    std::exception_ptr otherError;
};

}  // namespace cvn
