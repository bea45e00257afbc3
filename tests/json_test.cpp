// Tests of the tolerant JSON readers and the stored-text writer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/json/JsonRead.h"
#include "platform/json/StoredText.h"

namespace ls {
namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// Feeds tables of literal inputs to the tolerant JSON readers and to the stored-text writer and
// compares the answers exactly. The first tests pin down which texts parse and how one value reads
// as an int, a float, a bool and a string. The writer's tests pin down its bytes. The last test
// joins the two: a document is written, parsed again and walked side by side with its original, so
// a change in either the reader or the writer shows up there.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr float kFloatMax = std::numeric_limits<float>::max();

// The brackets alone make the depth, because the inner text adds no level when it is a scalar:
// Nested(2) gives "[[1]]". An inner text that itself holds brackets would be deeper than the
// number passed in.
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Parse answers with an empty optional for refused text, so each case needs just a yes or no. A
// document nested exactly kMaxDepth deep passes and one level more fails, which fixes the limit as
// inclusive.
TEST(JsonReadParse, AcceptsDocumentsAndRejectsBrokenText) {
  struct Case {
    std::string text;
    bool ok;
  };
  // The 100000-bracket texts must be refused without exhausting the stack, closed or not. The two
  // byte cases are invalid UTF-8: 0xff and 0xfe occur in no valid sequence, and 0xc3 opens a
  // two-byte sequence that the closing quote cuts short. In the last case an escaped quote stands
  // between the brackets and the braces, so a depth count that took it for the end of the string
  // would go on to count 200 braces.
  const Case cases[] = {
      {R"({"Weapons":[  ]})", true},
      {R"([ "x", "y" ])", true},
      {"12", true},
      {"  {\"a\" : [1, 2.5, true, null, \"t\"]}  ", true},
      {"", false},
      {"   ", false},
      {"{", false},
      {"[1,]", false},
      {"{\"a\":1,}", false},
      {"{} x", false},
      {"{}{}", false},
      {"nul", false},
      {"'single'", false},
      {"{\"a\":1 /* note */}", false},
      {"\"\xff\xfe\"", false},
      {"\"\xc3\"", false},
      {Nested(JsonRead::kMaxDepth), true},
      {Nested(JsonRead::kMaxDepth + 1), false},
      {Nested(100000), false},
      {std::string(100000, '['), false},
      {std::string(5000, '{'), false},
      // Brackets inside strings are text, not nesting.
      {"[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]", true},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters because some of the texts are 100000 long and would flood a failure
    // message.
    SCOPED_TRACE(c.text.substr(0, 60));
    EXPECT_EQ(JsonRead::Parse(c.text).has_value(), c.ok);
  }
}

TEST(JsonReadParse, KeepsWhatItParsed) {
  auto doc = JsonRead::Parse(R"({"Cities":[{"Name":"Dock \"7\"","Reward":"12"}]})");
  ASSERT_TRUE(doc);
  // ReadArray answers null when there is no such array, so the pointer and then the size are
  // asserted before the first element is touched.
  const json* cities = JsonRead::ReadArray(*doc, "Cities");
  ASSERT_NE(cities, nullptr);
  ASSERT_EQ(cities->size(), 1u);
  EXPECT_EQ(JsonRead::ReadString((*cities)[0], "Name"), "Dock \"7\"");
  EXPECT_EQ(JsonRead::ReadInt((*cities)[0], "Reward"), 12);
}

// One value with the four readings expected of it. A value with no meaning as a number still needs
// its zero, false and text spelled out, because every row is checked through all the readers.
struct ValueCase {
  json value;
  int32_t asInt;
  float asFloat;
  bool asBool;
  std::string asString;
};

// Numbers are cut towards zero and clamped to the target's range, and strings are read as numbers
// or booleans only when the whole text, blanks around it aside, is one. Whatever does not convert
// gives zero, false or the empty string.
TEST(JsonReadValues, TolerantConversions) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Examples: -3.7 reads as -3, and 5000000000 reads as kIntMax. "99999999999" also clamps to
  // kIntMax, but "1e999" is too large even for a double and reads as 0. The bool is not taken from
  // the int: 0.1 is 0 as an int and still true. 0.1f is widened to a double before it is stored,
  // which is why its text has the long tail 0.10000000149011612.
  const ValueCase cases[] = {
      {12, 12, 12.0f, true, "12"},
      {-3, -3, -3.0f, true, "-3"},
      {0, 0, 0.0f, false, "0"},
      {int64_t{5000000000}, kIntMax, 5e9f, true, "5000000000"},
      {int64_t{-5000000000}, kIntMin, -5e9f, true, "-5000000000"},
      {std::numeric_limits<uint64_t>::max(), kIntMax, 1.8446744e19f, true, "18446744073709551615"},
      {12.9, 12, 12.9f, true, "12.9"},
      {-3.7, -3, -3.7f, true, "-3.7"},
      {1.5, 1, 1.5f, true, "1.5"},
      {2.0, 2, 2.0f, true, "2"},
      {0.1f, 0, 0.1f, true, "0.10000000149011612"},
      {2147483520.0f, 2147483520, 2147483520.0f, true, "2147483520"},
      {0.1, 0, 0.1f, true, "0.1"},
      {-0.0, 0, -0.0f, false, "-0"},
      {1e300, kIntMax, kFloatMax, true, "1e+300"},
      {-1e300, kIntMin, -kFloatMax, true, "-1e+300"},
      {nan, 0, 0.0f, false, ""},
      {inf, 0, 0.0f, false, ""},
      {true, 1, 1.0f, true, "true"},
      {false, 0, 0.0f, false, "false"},
      {"12", 12, 12.0f, true, "12"},
      {" 12 ", 12, 12.0f, true, " 12 "},
      {"\t-3\n", -3, -3.0f, true, "\t-3\n"},
      {"+7", 7, 7.0f, true, "+7"},
      {"12.5", 12, 12.5f, true, "12.5"},
      {"-12.5", -12, -12.5f, true, "-12.5"},
      {"1e3", 1000, 1000.0f, true, "1e3"},
      {"99999999999", kIntMax, 99999999999.0f, true, "99999999999"},
      {"-99999999999", kIntMin, -99999999999.0f, true, "-99999999999"},
      {"1e999", 0, 0.0f, false, "1e999"},
      {"0", 0, 0.0f, false, "0"},
      {"1", 1, 1.0f, true, "1"},
      {"true", 1, 1.0f, true, "true"},
      {" TRUE ", 1, 1.0f, true, " TRUE "},
      {"False", 0, 0.0f, false, "False"},
      {"yes", 0, 0.0f, false, "yes"},
      {"12abc", 0, 0.0f, false, "12abc"},
      {"1 2", 0, 0.0f, false, "1 2"},
      {"0x10", 0, 0.0f, false, "0x10"},
      {"nan", 0, 0.0f, false, "nan"},
      {"inf", 0, 0.0f, false, "inf"},
      {"+-1", 0, 0.0f, false, "+-1"},
      {"", 0, 0.0f, false, ""},
      {"Grüße", 0, 0.0f, false, "Grüße"},
      {nullptr, 0, 0.0f, false, ""},
      {json::array({1}), 0, 0.0f, false, ""},
      {json::object({{"a", 1}}), 0, 0.0f, false, ""},
  };
  for (const ValueCase& c : cases) {
    // dump throws on a string that is not valid UTF-8, so a row with broken bytes would stop the
    // test here.
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(JsonRead::AsInt(c.value), c.asInt);
    // Exact comparison, not a tolerance: the expected value is the nearest float. Negative zero
    // equals zero in this comparison, so the sign of the -0.0 row is checked through its text
    // alone.
    EXPECT_EQ(JsonRead::AsFloat(c.value), c.asFloat);
    EXPECT_EQ(JsonRead::AsBool(c.value), c.asBool);
    // Strings come back untouched: " 12 " keeps its blanks here although the number readers skip
    // them.
    EXPECT_EQ(JsonRead::AsString(c.value), c.asString);

    // The field readers give the same through a member, and nothing for a missing one.
    json obj = {{"v", c.value}};
    EXPECT_EQ(JsonRead::ReadInt(obj, "v"), c.asInt);
    EXPECT_EQ(JsonRead::ReadFloat(obj, "v"), c.asFloat);
    EXPECT_EQ(JsonRead::ReadBool(obj, "v"), c.asBool);
    EXPECT_EQ(JsonRead::ReadString(obj, "v"), c.asString);
  }
}

// Scalar readers fall back to a default, while ReadArray and ReadObject answer null, so their
// callers must test the pointer before using it.
TEST(JsonReadFields, MissingFieldsAndWrongKinds) {
  auto doc = JsonRead::Parse(R"({"list":[1,2], "obj":{"a":"1"}, "n":"5"})");
  ASSERT_TRUE(doc);
  EXPECT_EQ(JsonRead::ReadInt(*doc, "missing"), 0);
  EXPECT_EQ(JsonRead::ReadFloat(*doc, "missing"), 0.0f);
  EXPECT_FALSE(JsonRead::ReadBool(*doc, "missing"));
  EXPECT_EQ(JsonRead::ReadString(*doc, "missing"), "");
  EXPECT_EQ(JsonRead::ReadArray(*doc, "missing"), nullptr);
  EXPECT_EQ(JsonRead::ReadObject(*doc, "missing"), nullptr);

  // The member exists in these three checks but is of another kind, and that counts the same as
  // missing: nothing is converted into a list or an object.
  EXPECT_EQ(JsonRead::ReadArray(*doc, "obj"), nullptr);
  EXPECT_EQ(JsonRead::ReadObject(*doc, "list"), nullptr);
  EXPECT_EQ(JsonRead::ReadArray(*doc, "n"), nullptr);
  ASSERT_NE(JsonRead::ReadArray(*doc, "list"), nullptr);
  EXPECT_EQ(JsonRead::ReadArray(*doc, "list")->size(), 2u);
  ASSERT_NE(JsonRead::ReadObject(*doc, "obj"), nullptr);
  EXPECT_EQ(JsonRead::ReadInt(*JsonRead::ReadObject(*doc, "obj"), "a"), 1);

  // Field readers on something that is not an object find nothing.
  for (const json& notObject : {json::array({json::object({{"n", 5}})}), json("n"), json(5), json(nullptr)}) {
    // The first of these is an array whose element does have an "n", and the second is a string
    // equal to the name looked for. Neither may be mistaken for a member.
    SCOPED_TRACE(notObject.dump());
    EXPECT_EQ(JsonRead::ReadInt(notObject, "n"), 0);
    EXPECT_EQ(JsonRead::ReadString(notObject, "n"), "");
    EXPECT_FALSE(JsonRead::ReadBool(notObject, "n"));
    EXPECT_EQ(JsonRead::ReadObject(notObject, "n"), nullptr);
  }
}

// The form checked here quotes every scalar, puts a blank inside each list bracket and separates
// entries with a comma and a blank. An empty list therefore has two blanks, "[  ]", while an empty
// object is "{}".
TEST(StoredTextWrite, ExactBytes) {
  struct Case {
    // The ordered kind of tree, since the sorted one would lose the member order that some cases
    // test.
    ojson value;
    std::string text;
  };
  ojson weapon = ojson::object();
  // The first assignment fixes each member's place. Name and Purchased are overwritten below and
  // keep their positions, which the expected text relies on.
  for (const char* key : {"ID", "Name", "PriceCash", "PriceDiamond", "Ammo", "Body", "Clip", "Grip", "Muzzle",
                          "Scope", "Purchased"})
    weapon[key] = 0;
  weapon["Name"] = "SKYWARDEN";
  weapon["Purchased"] = true;
  // Null and NaN both become an empty string, so they cannot be told apart afterwards. Control
  // characters are escaped, other UTF-8 text passes through as it is, and an invalid byte is
  // replaced by U+FFFD, whose bytes are ef bf bd.
  const Case cases[] = {
      {ojson::object({{"a", 1}, {"b", 2}}), R"({"a":"1", "b":"2"})"},
      {ojson::array({"x", "y"}), R"([ "x", "y" ])"},
      {ojson::array(), "[  ]"},
      {ojson::object(), "{}"},
      {ojson::object({{"Weapons", ojson::array()}}), R"({"Weapons":[  ]})"},
      {ojson::parse(R"({"Cities":[{"MissionGroups":[{"Missions":[false,false]}]}]})"),
       R"({"Cities":[ {"MissionGroups":[ {"Missions":[ "false", "false" ]} ]} ]})"},
      {ojson::object({{"Weapons", ojson::array({weapon})}}),
       R"({"Weapons":[ {"ID":"0", "Name":"SKYWARDEN", "PriceCash":"0", "PriceDiamond":"0", "Ammo":"0", )"
       R"("Body":"0", "Clip":"0", "Grip":"0", "Muzzle":"0", "Scope":"0", "Purchased":"true"} ]})"},
      // Members keep the order they were written in.
      {ojson::object({{"z", 1}, {"a", 2}}), R"({"z":"1", "a":"2"})"},
      {ojson::array({ojson::array(), ojson::object()}), "[ [  ], {} ]"},
      {12, R"("12")"},
      {-40, R"("-40")"},
      {1.5, R"("1.5")"},
      {2.0, R"("2")"},
      {0.1, R"("0.1")"},
      {0.1f, R"("0.10000000149011612")"},
      {1e21, R"("1e+21")"},
      {true, R"("true")"},
      {false, R"("false")"},
      {nullptr, R"("")"},
      {std::numeric_limits<double>::quiet_NaN(), R"("")"},
      {"say \"hi\"\\ \n\t\x01", R"("say \"hi\"\\ \n\t\u0001")"},
      {"Grüße 🎯", "\"Grüße 🎯\""},
      {ojson::object({{"k\"ey", "v"}}), R"({"k\"ey":"v"})"},
      {"bad \xff byte", "\"bad \xef\xbf\xbd byte\""},
  };
  for (const Case& c : cases) {
    // The expected text is traced and not the value's dump, which would throw on the case holding
    // the byte 0xff.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StoredText::Write(c.value), c.text);
  }
  // The sorted tree writes its members in key order.
  EXPECT_EQ(StoredText::Write(json::object({{"z", 1}, {"a", 2}})), R"({"a":"2", "z":"1"})");
}

// Every leaf must read the same from the written text as from the tree it was written from.
void ExpectSameReading(const ojson& original, const json& parsed, const std::string& path) {
  SCOPED_TRACE(path);
  if (original.is_object()) {
    // A failed ASSERT returns from this call alone, so the caller goes on to the next member and
    // one run can report several differing leaves.
    ASSERT_TRUE(parsed.is_object());
    // Equal sizes, together with finding each original key below, rule out extra members in the
    // parsed tree.
    ASSERT_EQ(parsed.size(), original.size());
    for (auto it = original.begin(); it != original.end(); ++it)
      ExpectSameReading(it.value(), parsed.at(it.key()), path + "/" + it.key());
  } else if (original.is_array()) {
    ASSERT_TRUE(parsed.is_array());
    ASSERT_EQ(parsed.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i)
      ExpectSameReading(original[i], parsed[i], path + "/" + std::to_string(i));
  } else {
    // The readers take the sorted kind of tree, so the leaf is carried over through its own JSON
    // text.
    json leaf = json::parse(original.dump());
    // dump writes NaN as null, so the number is put back by hand.
    if (original.is_number_float() && std::isnan(original.get<double>())) leaf = original.get<double>();
    // The writer quotes every scalar, null included, so anything but a string here means the
    // written form has changed.
    ASSERT_TRUE(parsed.is_string());
    EXPECT_EQ(JsonRead::AsInt(parsed), JsonRead::AsInt(leaf));
    EXPECT_EQ(JsonRead::AsFloat(parsed), JsonRead::AsFloat(leaf));
    EXPECT_EQ(JsonRead::AsBool(parsed), JsonRead::AsBool(leaf));
    EXPECT_EQ(JsonRead::AsString(parsed), JsonRead::AsString(leaf));
  }
}

TEST(StoredTextWrite, RoundTripsThroughTheReaders) {
  // The numbers sit at the edges of their types: both ends of the signed 64-bit range, the
  // unsigned maximum, the largest double, and 1e-300, which is too small for a float. Each must
  // clamp or round the same way from its text as from the number.
  const ojson docs[] = {
      ojson::parse(R"({"Weapons":[{"ID":3,"Name":"Ghost \"II\"","Ammo":2,"Purchased":true,"Reload":3.5}]})"),
      ojson::parse(R"([[], {}, [[1, -2, 0.25]], "", "\u0000\u001f", "\\", "/"])"),
      ojson::parse(R"({"big":9223372036854775807, "neg":-9223372036854775808, "u":18446744073709551615})"),
      ojson::parse(R"({"tiny":1e-300, "huge":1.7976931348623157e308, "f":3.4028234663852886e38})"),
      ojson::object({{"ünï", "çødé"}, {"", "empty key"}, {"n", nullptr}}),
  };
  for (const ojson& doc : docs) {
    std::string text = StoredText::Write(doc);
    SCOPED_TRACE(text);
    auto parsed = JsonRead::Parse(text);
    ASSERT_TRUE(parsed);
    // An empty path stands for the root. The parsed tree is sorted, which does not matter here
    // because members are looked up by key, but the rewrite below parses the text into an ordered
    // tree to keep the order.
    ExpectSameReading(doc, *parsed, "");
    // Writing what was read back gives the same text: the form is stable.
    EXPECT_EQ(StoredText::Write(ojson::parse(text)), text);
  }
}

}  // namespace
}  // namespace ls
