/*
 * Converts records to JSON and back by walking their members through Description. JsonWriter picks
 * a static Write overload by type and recurses into lists, references and unions. JsonReader
 * mirrors it with Read overloads, each reader holding one JSON value and its path, so that a
 * DecodeError can say where the input went wrong. Both directions use member and type names, not
 * wire positions or union keys.
 */
#include "protocol/json.h"

#include <ctime>
#include <utility>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "protocol/descriptions.h"

namespace Vorn {
inline namespace Protocols {
namespace {

using Json = nlohmann::json;

// The overloads are static; an instance exists only while a record is written, to collect its
// members in object.
struct JsonWriter {
    template <class T>
    requires std::is_arithmetic_v<T>
    static Json Write(T value) { return value; }

    static Json Write(const String& text) { return text.IsNil() ? Json() : Json(std::string_view(text)); }

    static Json Write(DateTime time) {
        const std::tm date = fmt::gmtime(static_cast<std::time_t>(time.UnixSeconds()));
        const int64_t ticks = time.Ticks % DateTime::TICKS_PER_SECOND;
        // The fraction is zero-padded to seven digits, so 42 ticks give ".0000042"; without the
        // padding they would read back as a far larger fraction.
        return fmt::format("{:%Y-%m-%dT%H:%M:%S}{}Z", date, ticks == 0 ? "" : fmt::format(".{:07}", ticks));
    }

    template <Enumeration T>
    static Json Write(T value) {
        for (const Enumerator& enumerator : Description<T>::ENUMERATORS) {
            if (enumerator.value == static_cast<int>(value)) return enumerator.name;
        }
        // A value without an enumerator is written as its number, which ReadEnumerator accepts, so
        // it survives a round trip.
        return static_cast<int>(value);
    }

    template <class T>
    static Json Write(const List<T>& list) {
        Json json = list.IsNil() ? Json() : Json::array();
        for (const T& item : list) json.push_back(Write(item));
        return json;
    }

    template <class T>
    static Json Write(const Ref<T>& record) {
        return record ? Write(*record.get()) : Json();
    }

    template <class Keys>
    static Json Write(const Union<Keys>& value) {
        Json json;
        AllRecords::ForEachIn<Keys>([&]<class T>(int key) {
            // Indexing a null Json by name turns it into an object, so a union without a matching
            // record stays null.
            if (key == value.Key()) json[Description<T>::NAME] = Write(value.template As<T>());
        });
        return json;
    }

    template <DescribedRecord T>
    static Json Write(const T& record) {
        JsonWriter members;
        Description<T>::ForEachMember(record, members);
        return std::move(members.object);
    }

    void operator()(const char* name, const auto& member) { object[name] = Write(member); }

    Json object = Json::object();
};

// A value and where it stands in the document, for the error message.
struct JsonReader {
    // Held by reference: the document must outlive the reader.
    const Json& json;
    // Grows with the descent, for example "GameDataRes.GameData.UnitData[3]".
    std::string place;

    void Expect(bool holds, std::string_view what) const {
        if (!holds) throw DecodeError(fmt::format("{}: expected {}", place, what));
    }

    // The callers check that the member exists first, because at throws the library's own
    // exception and not a DecodeError.
    JsonReader Member(std::string_view name) const { return {json.at(name), fmt::format("{}.{}", place, name)}; }

    void Read(bool& value) const {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    template <std::integral T>
    void Read(T& value) const {
        // Parsed non-negative numbers are stored unsigned and are compared as such, since a large
        // one would not fit int64_t. For an int, 3000000000 is refused, as is 1.0, which is stored
        // as a floating-point number.
        Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                         : json.is_number_integer() && std::in_range<T>(json.get<int64_t>()),
               "a whole number that fits");
        value = json.get<T>();
    }

    template <std::floating_point T>
    void Read(T& value) const {
        // Whole numbers are accepted here too.
        Expect(json.is_number(), "a number");
        value = json.get<T>();
    }

    void Read(String& text) const {
        Expect(json.is_string() || json.is_null(), "a text");
        text = json.is_null() ? String() : String(json.get<std::string>());
    }

    void Read(DateTime& time) const {
        constexpr std::string_view FORM = "a date such as \"2030-01-31T12:00:00Z\"";
        // Unlike a text or a list, a date may not be null.
        Expect(json.is_string(), FORM);
        std::tm date{};
        const char* rest = strptime(json.get_ref<const std::string&>().c_str(), "%Y-%m-%dT%H:%M:%S", &date);
        Expect(rest != nullptr, FORM);
        // timegm reads the fields as UTC, so the result does not depend on the machine's time
        // zone.
        time = DateTime::FromUnixSeconds(timegm(&date));
        if (*rest == '.') {
            // Each digit is worth a tenth of the one before: ".25" adds two tenths and five
            // hundredths of a second. Once the division reaches zero, further digits add nothing.
            int64_t digitTicks = DateTime::TICKS_PER_SECOND;
            while (*++rest >= '0' && *rest <= '9') time.Ticks += (*rest - '0') * (digitTicks /= 10);
        }
        // The closing Z may be left out, but an offset such as "+02:00" or other trailing text is
        // refused, and so is a date with a negative tick count.
        Expect(time.Ticks >= 0 && (*rest == '\0' || std::string_view(rest) == "Z"), FORM);
    }

    int ReadEnumerator(std::span<const Enumerator> enumerators) const {
        int number = 0;
        if (!json.is_string()) {
            // A number is taken as it is, without checking that an enumerator has it.
            Read(number);
            return number;
        }
        const auto found = std::ranges::find(enumerators, json.get<std::string>(), &Enumerator::name);
        Expect(found != enumerators.end(), "a member of the enumeration, not " + json.dump());
        return found->value;
    }

    template <Enumeration T>
    void Read(T& value) const {
        value = static_cast<T>(ReadEnumerator(Description<T>::ENUMERATORS));
    }

    template <class T>
    void Read(List<T>& list) const {
        Expect(json.is_array() || json.is_null(), "a list");
        // The list is built at full length first, so that each item is read into its place.
        list = json.is_null() ? List<T>() : List<T>(std::vector<T>(json.size()));
        for (size_t index = 0; index < list.size(); ++index) Item(index).Read(list[index]);
    }

    JsonReader Item(size_t index) const { return {json[index], fmt::format("{}[{}]", place, index)}; }

    template <class T>
    void Read(Ref<T>& record) const {
        // Null leaves the reference as it stood, which in a freshly built list is empty.
        if (json.is_null()) return;
        record = std::make_shared<T>();
        Read(*record.get());
    }

    template <class Keys>
    void Read(Union<Keys>& value) const {
        // contains is false for anything but an object, so null or a wrong kind passes through
        // here without a match.
        AllRecords::ForEachIn<Keys>([&]<class T>(int) {
            if (!json.contains(Description<T>::NAME)) return;
            T record;
            Member(Description<T>::NAME).Read(record);
            value = std::move(record);
        });
        // The size check refuses a second name beside the known one: {"LoginReq": {}, "NameReq":
        // {}} has size 2.
        Expect(json.is_null() || (value && json.size() == 1), "one record under the name of its type");
    }

    template <DescribedRecord T>
    void Read(T& record) const {
        Expect(json.is_object(), "an object");
        Members members{*this};
        Description<T>::ForEachMember(record, members);
        // Must follow the walk, which fills the list of known names.
        members.RefuseOthers();
    }

    struct Members {
        const JsonReader& object;
        // Views, not copies: the names passed by ForEachMember have to stay valid until
        // RefuseOthers has run.
        std::vector<std::string_view> known;

        void operator()(const char* name, auto& member) {
            if (!object.json.contains(name)) return;
            known.push_back(name);
            object.Member(name).Read(member);
        }

        void RefuseOthers() const {
            // Names in a JSON object are unique and each known one was found there, so equal
            // counts prove that nothing is left over. Only otherwise is the stray name searched
            // for.
            if (known.size() == object.json.size()) return;
            for (const auto& item : object.json.items()) {
                if (std::ranges::count(known, item.key()) > 0) continue;
                throw DecodeError(fmt::format("{}: unknown member \"{}\"", object.place, item.key()));
            }
        }
    };
};

}  // namespace

template <class T>
Json ToJson(const T& record) {
    return JsonWriter::Write(record);
}

template <class T>
T FromJson(const Json& json) {
    T record;
    JsonReader{json, std::string(Description<T>::NAME)}.Read(record);
    return record;
}

// The templates are defined in this source file, so other files can link only against the record
// types instantiated here.
#define INSTANTIATE(T)                 \
    template Json ToJson<T>(const T&); \
    template T FromJson<T>(const Json&);
VORN_FOR_EACH_RECORD(INSTANTIATE)

}  // namespace Protocols
}  // namespace Vorn
