#pragma once

#include <cstring>
#include <string>

namespace zav::ornivex::printer::test {

/// The bytes of a record, so that a test can check it by offset and compare it whole.
template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <class Value>
Value ValueAt(const std::string& bytes, std::size_t offset) {
    Value value{};
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
    return value;
}

template <class Value>
void PutAt(std::string& bytes, std::size_t offset, const Value& value) {
    bytes.replace(offset, sizeof value, BytesOf(value));
}

/// A record in which every byte is `filler`.
template <class Record>
Record FilledWith(int filler) {
    Record record;
    std::memset(&record, filler, sizeof record);
    return record;
}

}  // namespace zav::ornivex::printer::test
