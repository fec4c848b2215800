#pragma once

// Which sanitizer this build runs under, the same way for g++ (which defines
// __SANITIZE_*__) and clang (which answers __has_feature instead).
#if defined(__SANITIZE_THREAD__)
#define CVN_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CVN_THREAD_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
#define CVN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CVN_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(CVN_THREAD_SANITIZER) || defined(CVN_ADDRESS_SANITIZER)
#define CVN_ANY_SANITIZER 1
#endif
