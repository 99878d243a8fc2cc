// The JSON key of one record field and the member it fills. Every record
// class lists its fields once, in `Fields()`, and the one generic reader
// (records/json/RecordReader.h) maps any record from its JSON object.
#pragma once

#include <string_view>

namespace Velkgame::Records {

template <typename Class, typename Member>
struct RecordField {
    std::string_view key;
    Member Class::*member;
};

template <typename Class, typename Member>
constexpr RecordField<Class, Member> Field(std::string_view key, Member Class::*member)
{
    return {key, member};
}

}  // namespace Velkgame::Records
