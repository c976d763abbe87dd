// Unoptimised builds and those under a sanitizer run many times slower than the release build, so that some long tests
// take only a share of their cases there.
#pragma once

namespace yumbo {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define YUMBO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define YUMBO_SANITIZED 1
#endif

#if defined(__OPTIMIZE__) && !defined(YUMBO_SANITIZED)
inline constexpr bool kSlowBuild = false;
#else
inline constexpr bool kSlowBuild = true;
#endif

}  // namespace yumbo
