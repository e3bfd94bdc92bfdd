#include "game/i18n/LanguageTable.h"

#include <rapidjson/document.h>

LanguageTable LanguageTable::fromText(std::string_view text) {
    LanguageTable table;
    // Files are shipped with stray bytes after the object now and then; only the part up to the
    // last closing brace counts.
    const size_t lastBrace = text.rfind('}');
    if (lastBrace == std::string_view::npos) {
        return table;
    }
    const std::string_view json = text.substr(0, lastBrace + 1);

    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError()) {
        table.status_ = Status::MALFORMED;
        return table;
    }
    if (!doc.IsObject()) {
        table.status_ = Status::NOT_AN_OBJECT;
        return table;
    }
    table.entries_.reserve(doc.MemberCount());
    for (const auto& member : doc.GetObject()) {
        Entry e;
        e.key.assign(member.name.GetString(), member.name.GetStringLength());
        e.isText = member.value.IsString();
        if (e.isText) {
            e.value.assign(member.value.GetString(), member.value.GetStringLength());
        }
        table.entries_.push_back(std::move(e));
    }
    table.status_ = Status::LOADED;
    return table;
}

const LanguageTable::Entry* LanguageTable::find(std::string_view key) const {
    // Linear in file order so that a key held twice answers from its first occurrence; the
    // files are small and lookups happen only while screens are built.
    for (const Entry& e : entries_) {
        if (e.key.size() == key.size() && e.key == key) {
            return &e;
        }
    }
    return nullptr;
}
