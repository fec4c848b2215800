// Compiled with the logic's include path by the wall test: the application
// object and Qt Core compile there, so a failure of the other probes is the
// wall's doing and not a broken set-up.
#include <QtCore/QString>

#include "core/corvane.h"
