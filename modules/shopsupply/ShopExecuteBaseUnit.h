#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "kv/rtl/Form.h"

#include "ShopHandOver.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// What the shop's two execution dialogs share: the source's open lines in dx_main, marked one by one
// or all at once, each mark mirrored by the prepared lines of the kind's sets; "定位"; and OK, which
// brings up the target window with a new header and the chosen method's lines. Not registered;
// frees itself when closed.
class TShopExecuteBase : public kv::Form {
    Q_OBJECT
public:
    ~TShopExecuteBase() override;

    int Mode = 1;
    QString SourceNumber;
    QString SourceLinesTable;
    QString TargetLinesTable;
    // The hand-over values as the source's execute wrote them for this dialog.
    TShopHandOver HandOver;
    QString NewNumber; // drawn by Prepare()

    kv::DataSet* cds = nullptr;
    kv::DataSet* dx_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr;
    kv::DataSet* TempCDS2 = nullptr;
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QComboBox* cxComboBox1 = nullptr;
    QCheckBox* cxCheckBox1 = nullptr; // 全部
    QLineEdit* cxTextEdit1 = nullptr;

    void cxGrid1DBTableView1CellDblClick();
    void cxCheckBox1Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    TShopExecuteBase(const QString& name, const QString& caption, const QStringList& fields, const QStringList& titles);

    QHBoxLayout* topBar = nullptr;
    QHBoxLayout* bottomBar = nullptr;

    // The list from the source's lines open by the done column (SL above it, or it NULL).
    void loadList(const QString& quantities, const QString& done);
    virtual void addListFields() = 0;
    virtual QList<kv::DataSet*> preparedSets() const;
    void openPrepared();
    virtual void appendRowLine(kv::DataSet& set) = 0;
    // A prepared line of the current row: the row's prices, the quantities given, amounts by SL.
    void appendLine(kv::DataSet& set, int sl, int sl1, int sl2);
    void emptyPrepared();
    // The number drawn again when none is held.
    void drawOnDemand();
    virtual QString numberKey() const = 0;

    struct Target {
        QString className; // empty: no target, the dialog closes
        QString busy;      // the refusal while a window of the class is being edited
    };
    virtual bool okAllowed() { return true; }
    virtual Target target() const = 0;
    // The kind's header fields after the shared ones (number, dates, channel, maker, parties, remark).
    virtual void writeHeader(kv::DataSet& header) = 0;
    virtual void targetShown(TTerminalBase&) {}
    virtual kv::DataSet* chosenLines(int method) const = 0;
    virtual void made() {}

    void doClose(kv::CloseAction& action) override;

private:
    void makeTarget();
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
    dialog->show();
}
