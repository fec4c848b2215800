#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace cvn::testing {

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file of the given lines, each ended with CR LF.
inline QByteArray fileOf(std::initializer_list<const char*> lines) {
    QByteArray bytes;
    for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
    return bytes;
}

inline const QString kDamagedNotice =
    QStringLiteral("Preferences file is incomplete or corrupted...\r\nThe default values are being used.");

// Runs the action on a thread of its own that is bound by file modes, even
// when the tests run as the superuser: the thread gives up the capabilities
// that override them (capabilities belong to a thread on Linux). False when
// they could not be given up; the action is then not run.
inline bool runBoundByFileModes(const std::function<void()>& action) {
    bool bound = false;
    std::thread worker([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0) return;
        for (__user_cap_data_struct& word : data) word.effective = 0;
        if (::syscall(SYS_capset, &header, data) != 0) return;
        bound = true;
        action();
    });
    worker.join();
    return bound;
}

}  // namespace cvn::testing
