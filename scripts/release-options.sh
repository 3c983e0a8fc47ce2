# The cmake options of build/release, sourced by scripts/run.sh and scripts/test.sh: both
# configure the tree alike, so switching between them rebuilds nothing (a changed flag would
# rebuild every source). The optimised build that ships, without its debug information: nothing
# in the test command reads it, and it was a quarter of each source's compile time and nine
# tenths of the test binary (docs/build.md).
release_options=(
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TESTS=ON -DGAME_BENCH=ON
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
)
