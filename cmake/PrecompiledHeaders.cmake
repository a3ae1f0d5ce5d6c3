# The headers nearly every source of a target reads, parsed once per target instead of once per
# file: the standard containers, the JSON and maths libraries, and the test framework for tests.
function(bikerace_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <utility> <vector>
    <glm/glm.hpp> <nlohmann/json.hpp>)
endfunction()

function(bikerace_precompile_tests target)
  bikerace_precompile(${target})
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
endfunction()
