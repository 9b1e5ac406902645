#pragma once
#include <QString>

namespace quindle {

// The maker's web addresses that some commands open. They are settings of the
// installation, kept together here so that a distributor can change them in one place.
struct SiteAddresses {
    QString home = QStringLiteral("https://quindle.example.org/");
    QString forum = QStringLiteral("https://quindle.example.org/forum/");
    QString bestRecords = QStringLiteral("https://quindle.example.org/records/");
};

} // namespace quindle
