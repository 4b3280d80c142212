/*
 * These tests check the runtime type registry and the codec that moves field values to and from
 * JSON. The registry half looks up types by name or by C++ type, then checks what a type says
 * about its fields, base and factories. The codec half parses text, reads it into a C++ value and
 * writes it out again, so a value passes only if both directions agree. Misuse of the registry
 * must throw std::logic_error, while bad content must throw ContentError with an exact message.
 */
#include <gtest/gtest.h>

#include "../assets/TestContent.h"
#include "platform/json/ContentError.h"
#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

using namespace platform;
using namespace content_test;

namespace {

// Keeps the order of fields(), so comparing the result checks the order as well as the names.
std::vector<std::string> fieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo* f : type.fields()) names.push_back(f->name());
    return names;
}

TEST(TypeRegistry, FieldsInDeclarationOrderWithBaseFieldsFirst) {
    const TypeInfo* tuned = TypeRegistry::find("TunedRecord");
    ASSERT_NE(tuned, nullptr);
    EXPECT_EQ(tuned->kind(), TypeKind::DataAsset);
    // Compares addresses, so both lookups must lead to one shared TypeInfo object.
    EXPECT_EQ(tuned->base(), TypeRegistry::find("ProgressRecord"));
    EXPECT_EQ(
        fieldNames(*tuned),
        (std::vector<std::string>{"level", "version", "firstLaunchTime", "initialPlayTime", "disableAds",
                                  "disableHaptic", "sound", "speed", "flavor", "tint", "_secret", "_note"}));
    EXPECT_TRUE(tuned->isA(*TypeRegistry::find("ProgressRecord")));
    EXPECT_FALSE(TypeRegistry::find("ProgressRecord")->isA(*tuned));
    EXPECT_EQ(tuned->findField("_secret")->access(), Access::Persisted);
    // _note is in the list above although it is not saved: fields() covers more than what gets
    // written.
    EXPECT_FALSE(tuned->findField("_note")->saved());
    EXPECT_EQ(TypeRegistry::find(std::type_index(typeid(TunedRecord))), tuned);
    EXPECT_EQ(TypeRegistry::find("Nothing"), nullptr);
}

TEST(TypeRegistry, FactoriesByNameMakeTheRightKind) {
    auto asset = TypeRegistry::find("TunedRecord")->createDataAsset();
    EXPECT_NE(dynamic_cast<TunedRecord*>(asset.get()), nullptr);
    // The lookup starts from a base reference, so it has to find the object's dynamic type.
    EXPECT_EQ(&TypeRegistry::of(*asset), TypeRegistry::find("TunedRecord"));
    auto component = TypeRegistry::find("Mover")->createComponent();
    EXPECT_NE(dynamic_cast<Mover*>(component.get()), nullptr);
    try {
        TypeRegistry::find("Mover")->createDataAsset();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[TypeInfo::createDataAsset] 'Mover' is not a concrete data asset class");
    }
}

TEST(TypeRegistry, ADuplicateNameIsAProgrammingError) {
    // Only the name clashes with the registered Mover; the type index is that of int.
    auto duplicate = std::make_unique<TypeInfo>("Mover", TypeKind::Component, std::type_index(typeid(int)),
                                                std::type_index(typeid(Component)), true);
    try {
        TypeRegistry::add(std::move(duplicate));
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[TypeRegistry::add] The type name 'Mover' is registered already");
    }
    EXPECT_EQ(reflectedName("Morv::UI::Button"), "Morv.UI.Button");
    EXPECT_EQ(reflectedName("::DataSO"), "DataSO");
}

// Reads `text` into a T and writes it back.
template <typename T>
std::string roundTrip(std::string_view text) {
    ReadContext ctx;
    ctx.file = "f";
    // Value-initialised, so a plain number starts at zero instead of being indeterminate.
    T value{};
    codec::read(value, Json::parse(text), ctx);
    return codec::write(value, WriteContext{}).dump();
}

TEST(FieldCodec, ValuesReadBackAsWritten) {
    EXPECT_EQ(roundTrip<bool>("true"), "true");
    EXPECT_EQ(roundTrip<int32_t>("-2147483648"), "-2147483648");
    // The largest int64 would not survive a detour through double, which is exact only up to 2^53.
    EXPECT_EQ(roundTrip<int64_t>("9223372036854775807"), "9223372036854775807");
    // Widened to double, the float 0.1 would print as 0.10000000149011612, so the writer must use
    // float precision.
    EXPECT_EQ(roundTrip<float>("0.1"), "0.1");
    EXPECT_EQ(roundTrip<float>("3"), "3.0");
    EXPECT_EQ(roundTrip<double>("0.1"), "0.1");
    EXPECT_EQ(roundTrip<std::string>("\"a\\\"b\""), "\"a\\\"b\"");
    EXPECT_EQ(roundTrip<Flavor>("\"Cherry\""), "\"Cherry\"");
    // An enum may be read by number, but it is written by name.
    EXPECT_EQ(roundTrip<Flavor>("1"), "\"Chocolate\"");
    EXPECT_EQ(roundTrip<glm::vec2>("[1,2]"), "[1.0,2.0]");
    EXPECT_EQ(roundTrip<glm::vec4>("[1,0.5,0,1]"), "[1.0,0.5,0.0,1.0]");
    EXPECT_EQ(roundTrip<glm::quat>("[30,45,60]"), "[30.0,45.0,60.0]");
    EXPECT_EQ(roundTrip<std::vector<bool>>("[true,false]"), "[true,false]");
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((roundTrip<std::array<int32_t, 3>>("[1,2,3]")), "[1,2,3]");
    // Members absent from the input come back with their defaults, Vanilla and 0.
    EXPECT_EQ(roundTrip<std::vector<FlavorPrice>>(R"([{"price":2},{"flavor":"Cherry"}])"),
              R"([{"flavor":"Vanilla","price":2},{"flavor":"Cherry","price":0}])");
}

TEST(FieldCodec, WrongValuesNameThePointerAndWhatWasExpected) {
    struct Case {
        std::string (*read)(std::string_view);
        const char* text;
        const char* message;
    };
    // The integer cases lie just past a limit (2147483648 is the int32 maximum plus one) or have
    // the wrong JSON type. An error at the root is reported as "(document)", a nested one by its
    // path: in the last case item 0 is valid and item 1 has the bad flavor, giving /1/flavor.
    const Case cases[] = {
        {roundTrip<bool>, "1", "f: (document): true or false"},
        {roundTrip<int32_t>, "2147483648", "f: (document): an integer (int32)"},
        {roundTrip<int64_t>, "18446744073709551615", "f: (document): an integer (int64)"},
        {roundTrip<int32_t>, "\"3\"", "f: (document): an integer (int32)"},
        {roundTrip<float>, "null", "f: (document): a number"},
        {roundTrip<glm::vec3>, "[1,\"2\",3]", "f: /1: a number"},
        {roundTrip<std::array<int32_t, 3>>, "[1,2]", "f: (document): an array of 3 items"},
        {roundTrip<std::vector<int32_t>>, "[1,2,true]", "f: /2: an integer (int32)"},
        {roundTrip<std::vector<FlavorPrice>>, R"([{},{"flavor":"Mint"}])",
         "f: /1/flavor: one of Vanilla, Chocolate, Cherry (or its number)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            c.read(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
