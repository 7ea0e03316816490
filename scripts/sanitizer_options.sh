# Sourced, never run: the one configuration of the instrumented build, shared by .ci/run and
# scripts/fuzz.sh: clang, with AddressSanitizer, UBSan and libFuzzer's coverage hooks in every
# library, test and program, so that the fuzz targets are built in the same folder as the
# instrumented tests; no benchmarks.
# shellcheck disable=SC2034
sanitizer_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DKROMVI_SANITIZE=ON -DKROMVI_FUZZ=ON
  -DKROMVI_BENCH=OFF)
