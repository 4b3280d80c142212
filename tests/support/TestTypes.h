#pragma once
// registerLinkedTypes: registers every class of the layers the test program links, the way the program
// does (TypeRegistration.h): the app's as well in the programs that link it (app_tests, alloc_tests, built
// with GELATOWER_TESTS_LINK_APP), else the game's and those below. FreshState.cpp calls it once, before
// the first test. A test's own classes, described with GELATOWER_REFLECT in its source, are registered
// from that source when the program starts, as GoogleTest registers the tests themselves:
//
//   [[maybe_unused]] const bool registered = [] {
//       GELATOWER_REGISTER(V100);  // in the namespace of the GELATOWER_REFLECT
//       return true;
//   }();

namespace testing_support {

void registerLinkedTypes();

}  // namespace testing_support
