#pragma once

#include <QPointer>
#include <QString>

#include "kv/framework/document/ExecuteBase.h"

#include "ShopHandOver.h"
#include "TerminalBaseUnit.h"

// What the shop's two execution dialogs add to the frame: the source's lines and the hand-over values,
// the list's query, the number drawn again when none is held, the target's common header fields and
// its toolbar. Not registered; frees itself when closed.
class TShopExecuteBase : public kv::TExecuteBase<TTerminalBase> {
    Q_OBJECT
public:
    ~TShopExecuteBase() override;

    int Mode = 1;
    QString SourceNumber;
    QString SourceLinesTable;
    QString TargetLinesTable;
    // The hand-over values as the source's execute wrote them for this dialog.
    TShopHandOver HandOver;

protected:
    // The kind with the shop's candidate line fields and amounts, the method box first.
    explicit TShopExecuteBase(kv::ExecuteKind kind);

    // The list from the source's lines open by the kind's done column (SL above it, or it NULL).
    void loadList(const QString& quantities, const std::function<void()>& addFields = {});
    void openPrepared() { kv::ExecuteBaseForm::openPrepared(TargetLinesTable); }

    // The number drawn again when none is held.
    void beforeMark() override;
    virtual QString numberKey() const = 0;

    // The shared header fields (number, dates, channel, maker, parties, remark); a kind's own after.
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void targetShown(TTerminalBase& window) override;
    void doClose(kv::CloseAction& action) override;
};

// Opens a new dialog of class D on the hand-over values: one open before goes first (so that no
// document mixes two sources), the new one is prepared (server errors reach the caller) and shown
// without waiting, held in open.
template <class D>
void OpenShopExecute(QPointer<D>& open, const TShopHandOver& handOver, int mode, const QString& sourceLines,
                     const QString& targetLines)
{
    if (D* before = open) {
        open = nullptr;
        before->close();
    }
    ExecHandOver = handOver;
    auto* dialog = new D();
    dialog->Mode = mode;
    dialog->HandOver = handOver;
    dialog->SourceNumber = handOver.SourceNumber;
    dialog->SourceLinesTable = sourceLines;
    dialog->TargetLinesTable = targetLines;
    try {
        dialog->Prepare();
    } catch (...) {
        delete dialog;
        throw;
    }
    open = dialog;
    dialog->showExecute();
}
