#pragma once

// Packages that no real writer makes, or that only some do.
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/xps_package.h"

namespace zav::ornivex::printer::test {

/// `package` with the part `name` stored as pieces, in the order of the numbers in `order`, the highest of which is
/// the last unless `withLast` is false. An entry of `extra` stands after the second.
inline std::string InPieces(XpsPackage package, const std::string& name, const std::vector<int>& order,
                            const std::string& extra = "docProps/other.xml", bool withLast = true) {
    const std::string data = package[name].data;
    package.Remove(name);
    const int count = *std::ranges::max_element(order) + 1;
    const std::size_t size = data.size() / count + 1;
    std::set<std::string> written;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const int number = order[place];
        const std::string suffix = number + 1 == count && withLast ? "].last.piece" : "].piece";
        // A piece that comes twice is spelt with a leading zero the second time.
        std::string entry = name + "/[" + std::to_string(number) + suffix;
        while (!written.insert(entry).second) entry.insert(name.size() + 2, "0");
        package[entry].data = data.substr(std::min(number * size, data.size()), size);
        if (place == 1) package[extra].data = "<x/>";
    }
    return package.Bytes();
}

/// An archive whose `count` entries all point at the one compressed stream of `bytes`.
inline std::string OverlappingEntries(const std::string& bytes, int count) {
    const std::string zip = BuildZip({{.name = "0000000", .data = bytes}});
    const std::size_t end = zip.rfind("PK\5\6");
    const std::size_t central = zip.rfind("PK\1\2", end);
    constexpr std::size_t kNameOffset = 46;
    std::string directory;
    for (int entry = 0; entry < count; ++entry) {
        std::string record = zip.substr(central, end - central);
        const std::string name = std::to_string(1000000 + entry);
        record.replace(kNameOffset, name.size(), name);
        directory += record;
    }
    const auto little = [](std::uint32_t value, int width) {
        std::string text;
        for (int shift = 0; shift < 8 * width; shift += 8) text += static_cast<char>(value >> shift);
        return text;
    };
    std::string tail = zip.substr(end);
    tail.replace(8, 8, little(count, 2) + little(count, 2) + little(static_cast<std::uint32_t>(directory.size()), 4));
    return zip.substr(0, central) + directory + tail;
}

/// Adds `count` files that lie `depth` folders deep, each in folders of its own.
inline void AddDeepFolders(XpsPackage& package, int count, int depth = 120) {
    std::string folders;
    for (int level = 0; level < depth; ++level) folders += "a/";
    for (int entry = 0; entry < count; ++entry) package["deep/" + std::to_string(entry) + "/" + folders + "x"];
}

/// Bytes that deflate does not shrink.
inline std::string Noise(std::size_t size) {
    std::minstd_rand random;
    std::string noise(size, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    return noise;
}

}  // namespace zav::ornivex::printer::test
