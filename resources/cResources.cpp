#include "resources/cResources.h"

#include "formats/Exception.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
const char kSeparator = '/';

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowercaseName(a) == lowercaseName(b);
}
} // namespace

cResources::cResources(const std::string& dataDirectory_) : dataDirectory(dataDirectory_) {
    if (!dataDirectory.empty() && dataDirectory.back() != kSeparator) dataDirectory += kSeparator;
}

// The game's files come from DOS, where names have no case; copies on other
// systems are often stored in upper or lower case.
std::string cResources::findInDataDirectory(const std::string& name) const {
    std::string exact = dataDirectory + name;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    std::filesystem::path folder = dataDirectory.empty() ? "." : dataDirectory;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (equalIgnoringCase(item.path().filename().string(), name)) return item.path().string();
    return exact;
}

std::optional<std::vector<uint8_t>> cResources::readDataFile(const std::string& name, bool fromDataDir) const {
    std::string path = fromDataDir ? findInDataDirectory(name) : name;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool cResources::mountPak(const std::string& fileName, bool fromDataDir, const std::string& key) {
    std::optional<std::vector<uint8_t>> bytes = readDataFile(fileName, fromDataDir);
    if (!bytes) return false;
    std::unique_ptr<PakFile> pak;
    try {
        pak = std::make_unique<PakFile>(std::move(*bytes));
    } catch (const formats::Exception&) {
        return false;
    }
    paks[lowercaseName(key.empty() ? fileName : key)] = std::move(pak);
    return true;
}

void cResources::unmountPak(const std::string& key) { paks.erase(key); }

bool cResources::mountGamePaks() {
    for (const char* name : {"DUNE.PAK", "ENGLISH.PAK", "SCENARIO.PAK"})
        if (!mountPak(name, true, "")) return false;
    return true;
}

// Any failure in one archive (absent, empty, damaged member) counts as absence
// there, and the next archive is tried; an empty result means none had it.
template <typename Read>
static auto firstFromArchives(const std::map<std::string, std::unique_ptr<PakFile>>& paks, Read read)
    -> decltype(read(std::declval<const PakFile&>())) {
    for (const auto& entry : paks) {
        try {
            return read(*entry.second);
        } catch (const formats::Exception&) {
        }
    }
    return {};
}

std::unique_ptr<std::istream> cResources::openFile(const std::string& name) const {
    return firstFromArchives(paks, [&](const PakFile& pak) { return pak.openFile(name); });
}

std::optional<std::string> cResources::readPakFile(const std::string& name) const {
    return firstFromArchives(paks, [&](const PakFile& pak) { return std::optional<std::string>(pak.readFile(name)); });
}

PakFile* cResources::getPak(const std::string& key) const {
    auto found = paks.find(key);
    return found == paks.end() ? nullptr : found->second.get();
}

std::vector<uint8_t> readStream(std::unique_ptr<std::istream> stream) {
    if (!stream) return {};
    stream->seekg(0);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
}
