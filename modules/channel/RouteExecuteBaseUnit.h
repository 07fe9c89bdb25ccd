#pragma once

#include <QString>

#include "kv/framework/document/ExecuteBase.h"

#include "RouteBaseUnit.h"
#include "RouteHandOver.h"

// What the channel's two execution dialogs add to the frame: the source's lines and the hand-over
// values, the list's query, the target's common header fields, its toolbar and edit state. Not
// registered; frees itself when closed.
class TRouteExecuteBase : public kv::TExecuteBase<TRouteBase> {
    Q_OBJECT
public:
    ~TRouteExecuteBase() override;

    // Inputs, set before Prepare().
    int Mode = 1;
    QString TargetLinesTable;
    QString SourceNumber;
    QString SourceLinesTable;

    // The hand-over values as the source's execute wrote them for this dialog.
    TRouteHandOver HandOver;

protected:
    // The kind with the channel's candidate line fields and amounts.
    explicit TRouteExecuteBase(kv::ExecuteKind kind);

    // The list from the source's lines open by the kind's done column: the query's SL..SL3 part is
    // quantities.
    void loadList(const QString& quantities, const std::function<void()>& addFields = {});
    void openPrepared() { kv::ExecuteBaseForm::openPrepared(TargetLinesTable); }

    // The shared header fields; a kind's own come after.
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void targetShown(TRouteBase& window) override;
    void doClose(kv::CloseAction& action) override;

    QString drawnKey; // the key NewNumber was drawn with
};
