// Compiled with the logic's include path by the wall test: must not compile.
#include <mysql.h>
