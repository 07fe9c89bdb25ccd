#pragma once

#include <QSet>

#include "CodeListUnit.h"

namespace kv {
class DBButtonEdit;
class DBLookupCombo;
} // namespace kv

// The channels: each names its parent channel (SJQD), its area and its class, with contact details.
class TRoute : public TCodeListForm {
    Q_OBJECT
public:
    TRoute();

    kv::DataSet* Route; // the cached tables
    kv::DataSet* Area;
    kv::DataSet* RouteClass;
    kv::DBButtonEdit* RZB1; // parent channel
    kv::DBButtonEdit* RZB2; // area
    kv::DBLookupCombo* cxDBLookupC1;

    void RZB1ButtonClick();
    void RZB2ButtonClick();

    // The channel and every channel below it, by the parents in the last loaded list.
    QSet<QString> channelAndDescendants(const QString& code);

protected:
    void checkFields() override;

private:
    void chooseCode(const QString& caption, const QString& sql, const QString& field, const QSet<QString>& left,
                    bool withErrorText);
};
