#pragma once

#include <initializer_list>
#include <utility>

#include <QList>
#include <QString>

#include "kv/framework/document/ToolbarTable.h"

namespace kv {

// A component of a document form (a widget or a menu action, by object name) and the rights item the
// operator must hold to see it.
struct RightsItem {
    QString component;
    QString itemCode; // "005-001-001"
};

// What tells one kind of document from the others: every family's base reads these and never the
// form's name. A family's own values live in the struct that embeds this one.
struct DocumentKind {
    QString formName;     // the form's object name and key: "RoutePeihuoAppList"
    QString caption;      // "渠道配货申请单"
    QString headerTable;  // "RoutePeihuoAppList"
    QString linesTable;   // "RoutePeihuoAppListMX"
    QString numberPrefix; // "QD"; the number key is the prefix and the header field after it
    QString numberField;  // that header field ("DM2"); empty: the prefix alone
    QString menuItem;     // the menu item ID (CDID): "00401"
    QString rightsPrefix; // the kind's rights items begin so: "005-001-"
    QList<RightsItem> rights;
    ToolbarTable toolbar;

    // The rights item code of an item number of the kind: rightsPrefix + "016".
    QString rightsItem(const char* number) const { return rightsPrefix + QLatin1String(number); }
    // Adds component -> rightsPrefix + number for each pair, in order.
    void addRights(std::initializer_list<std::pair<const char*, const char*>> componentNumbers);
};

} // namespace kv
