#pragma once

#include <QString>

struct sqlite3;

namespace appchannel {

// A source document kind and the kind made from it: line and header tables as the schema spells
// them, and the live successors and the source documents to recompute, each a SELECT of DJBH or a list
// of quoted numbers.
struct SourceChain {
    QString successorLines;
    QString successorHeader;
    QString sourceLines;
    QString sourceHeader;
    QString successors; // of successorHeader
    QString sources;    // of sourceLines
};

// The source lines' SL1 := the summed SL of the live successors' lines of the same line identity
// (variant and, where both kinds keep one, business way; see sumIntoLines); the source's Executed
// "1" (with person and today) when every line is covered, else "0" (cleared).
void recomputeSource(sqlite3* db, const SourceChain& chain, const QString& person);

// A source of deliveries (a notice or its request): its line and header tables, the live deliveries
// made from it and the source documents to recompute (each a SELECT of DJBH or a list of quoted numbers).
struct DeliverySource {
    QString lines;
    QString header;
    QString deliveries;
    QString sources;
};
struct DeliveryChain {
    QString deliveryLines;
    DeliverySource notice;
    DeliverySource request; // lines empty: none
    bool finish = false;
    // Covering every line executes the notice only; it ends by finish. Either way a recompute that
    // lowers a line's quantity below what it had reopens it (NoticeEnd and Executed "0").
    bool coverExecutesOnly = false;
};

// The sources' lines' SL3 := the summed SL of their live deliveries' lines of the same line identity;
// the notice's NoticeEnd and Executed "1" (with person and today) when every line is delivered or
// finish is set, "0" (cleared) when a line's delivered quantity fell while it stays uncovered; else they
// stay, so that a notice finished by hand stays finished when a later delivery is saved.
void recomputeDeliverySources(sqlite3* db, const DeliveryChain& chain, const QString& person);

// The lines' column := the summed SL of the successors' lines of the same variant and, where both
// kinds keep one, business way; lines of one such identity fill up in line order, the last taking the
// rest, and so does a successor variant under a business way none of the document's lines has (mode
// "6": the accepted or sent quantities into SL2).
void sumIntoLines(sqlite3* db, const QString& column, const DeliverySource& source, const QString& successorLines);

} // namespace appchannel
