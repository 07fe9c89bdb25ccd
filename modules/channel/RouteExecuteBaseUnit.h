#pragma once

#include <optional>
#include <utility>

#include <QList>
#include <QString>

#include "kv/rtl/Form.h"

#include "RouteHandOver.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TRouteBase;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// What the two execution dialogs share: the source's open lines in dx_main, marked one by one or
// all at once, each mark mirrored by the prepared lines of the kind's sets; "定位"; and OK, which
// brings up the target window with a new header and the chosen method's lines. Not registered;
// frees itself when closed.
class TRouteExecuteBase : public kv::Form {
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
    // columns: the list's visible columns after the mark, field and caption.
    TRouteExecuteBase(const QString& name, const QString& caption,
                      const QList<std::pair<const char*, const char*>>& columns);

    QHBoxLayout* topBar = nullptr;    // caption, code edit, 定位, then room for more
    QHBoxLayout* bottomBar = nullptr; // 全部, stretch, method, 确定, 退出

    // The list from the source's lines whose SL is above the done column: the query's SL..SL3 part is
    // quantities; all fields but skipped, then addListFields().
    void loadList(const QString& quantities, const QString& done, const QString& skipped);
    virtual void addListFields() = 0;
    // The prepared sets, opened empty with the target's line layout by openPrepared().
    virtual QList<kv::DataSet*> preparedSets() const;
    void openPrepared();
    // The current row's line in that set, appended and posted; nothing when the set takes none.
    virtual void appendRowLine(kv::DataSet& set) = 0;
    // A prepared line of the current row: the row's prices, the quantities given, amounts by SL.
    void appendLine(kv::DataSet& set, int sl, int sl1, int sl2, std::optional<int> sl3 = {});
    void emptyPrepared();

    struct Target {
        QString className; // empty: no target, the dialog closes
        QString busy;      // the refusal while a window of the class is being edited
    };
    // The kind's own refusals of OK before the marks are looked at; false refuses.
    virtual bool okAllowed() { return true; }
    virtual Target target() const = 0;
    // The kind's header fields after the shared ones.
    virtual void writeHeader(kv::DataSet& header) = 0;
    // After the target's toolbar and edit state were set.
    virtual void targetShown(TRouteBase&) {}
    // The prepared set of the method (index above 0).
    virtual kv::DataSet* chosenLines(int method) const = 0;
    // After the target took the lines, before the dialog closes.
    virtual void made() {}

    void doClose(kv::CloseAction& action) override;

    QString drawnKey; // the key NewNumber was drawn with

private:
    void mark(bool on);
    void addLines();
    void removeLines();
    void makeTarget();
};
