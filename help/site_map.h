#pragma once

#include <QList>
#include <QString>

namespace kromvi {

// One entry of a help file's contents (.hhc) or index (.hhk): its name, the page it opens (empty
// for a heading without a page) and how deep it is nested, 0 at the top.
struct SiteMapEntry {
    QString name;
    QString local;
    int depth = 0;

    friend bool operator==(const SiteMapEntry&, const SiteMapEntry&) = default;
};

// Reads the entries of an HTML site map in order. The scan is tolerant, as such files are
// written by hand: tags in any letter case, with or without quotes, unclosed <LI> and <UL>, and
// anything that is no sitemap object passed over.
QList<SiteMapEntry> ParseSiteMap(const QString& html);

} // namespace kromvi
