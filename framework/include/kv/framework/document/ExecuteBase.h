#pragma once

#include <functional>
#include <utility>

#include <QList>
#include <QScopeGuard>
#include <QSize>
#include <QString>
#include <QStringList>

#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Exceptions.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace kv {

class DataGrid;

// A candidate line's SL1 or SL2: zero, the row's open quantity, or its ordered quantity (sl).
enum class ExecuteQuantity { Zero, Open, Ordered };

// What tells one execution dialog from the others.
struct ExecuteKind {
    QString formName; // "RouteOrderExecute"
    QString caption;  // "订单执行"
    QSize size{701, 456};
    QString listName = QStringLiteral("cxGrid1DBTableView1");
    QString listHint;                                   // the list's tool tip
    QList<std::pair<const char*, const char*>> columns; // after the mark: field, title
    bool methodsFirst = false;                          // the method box before 全部 in the bottom bar
    QStringList methods;                                // "空白单", "数量零", then the open quantity's item

    // The open quantity: the source lines are listed while SL is above doneColumn ("SL1" or "SL3");
    // the list's openColumn is SL less doneColumn, calculated, or given by the query itself.
    QString doneColumn;
    QString openColumn;
    bool openInQuery = false;
    bool takeRows = false; // the list takes the answer's rows rather than a copy

    // The candidate lines: the row's fields copied, the amounts (amount, price) by SL, the quantities
    // SL1 and SL2 of the open set (TempCDS1, SL the open quantity) and of the zero set (TempCDS2).
    QStringList lineFields;
    QList<std::pair<QString, QString>> lineAmounts;
    std::pair<ExecuteQuantity, ExecuteQuantity> openLine{ExecuteQuantity::Ordered, ExecuteQuantity::Zero};
    std::pair<ExecuteQuantity, ExecuteQuantity> zeroLine{ExecuteQuantity::Ordered, ExecuteQuantity::Zero};
    bool lineSl3 = false; // the candidate lines carry SL3 = 0
};

// The target window of an execution: its registered class and the refusal while one of them holds an
// unsaved edit; sourceForm (by object name) refuses with sourceBusy the same way. Empty: no target,
// the dialog closes.
struct ExecuteTarget {
    QString className = {};
    QString busy = {};
    QString sourceForm = {};
    QString sourceBusy = {};
};

// The frame of the execution dialogs: the source's open lines in dx_main, marked one by one (double
// click) or all at once (全部), each mark mirrored by the candidate lines of the prepared sets; "定位";
// the method box; and OK, which hands the marked rows to the target (TExecuteBase). On top; shown
// modally when Modal is set.
class ExecuteBaseForm : public Form {
    Q_OBJECT
public:
    ~ExecuteBaseForm() override;

    const ExecuteKind& kind() const { return m_kind; }

    bool Modal = false;
    QString NewNumber;

    DataSet* cds = nullptr;
    DataSet* dx_main = nullptr;
    DataSet* TempCDS1 = nullptr; // the open quantities
    DataSet* TempCDS2 = nullptr; // "数量零"
    DataGrid* list = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QComboBox* cxComboBox1 = nullptr;
    QCheckBox* cxCheckBox1 = nullptr; // 全部
    QLineEdit* cxTextEdit1 = nullptr;

    void listDblClick();
    void cxCheckBox1Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    // Shown modally or not, by Modal.
    void showExecute();

protected:
    explicit ExecuteBaseForm(ExecuteKind kind);

    QHBoxLayout* topBar = nullptr;    // caption, code edit, 定位, then room for more
    QHBoxLayout* bottomBar = nullptr; // 全部, method box, 确定, 退出 (the order by the kind)

    // The list from the query's rows (the open column, when calculated, skipped), then addFields and
    // the calculated open column; on its first row.
    void loadList(const QString& sql, const std::function<void()>& addFields = {});
    // The method box with the kind's methods again.
    void offerMethods();
    // The prepared sets, opened empty with the target's line layout by openPrepared().
    virtual QList<DataSet*> preparedSets() const;
    void openPrepared(const QString& linesTable);
    void emptyPrepared();
    // The current row's open quantity.
    int openQuantity() const;
    // The current row's line in that set, appended and posted; nothing when the set takes none.
    virtual void appendRowLine(DataSet& set);
    // A line of the current row: the kind's fields, the quantities given, the amounts by SL.
    void appendLine(DataSet& set, int sl, int sl1, int sl2);
    // Before a mark changes the list.
    virtual void beforeMark() {}
    // Every row marked with its lines, or every row unmarked without any.
    virtual void markAll(bool on);
    // The kind's own refusals of OK before the marks are looked at; false refuses.
    virtual bool okAllowed() { return true; }
    // The target made from the marked rows (the list filtered to them).
    virtual void makeTarget() = 0;
    // The prepared set of the method (index above 0); none: the target takes no lines.
    virtual DataSet* chosenLines(int method) const;

    // The target's new header, appended in edit and written by write; its controls show the filled
    // row once.
    static void newHeader(DataSet& header, const std::function<void(DataSet&)>& write);
    // The chosen method's lines into the target's lines (a blank document takes none): the chosen
    // set is closed, its rows now the target's; a target that refuses them leaves them where they were.
    void handOverChosenLines(DataSet& lines);
    // The server's day, "yyyy-MM-dd".
    static QString serverToday();
    // The target's window active at once: the next event pass draws it once, not once inactive and
    // again when the window system hands the activation back.
    static void activate(Form& window);
    // The refusal's error box.
    static void refuse(const QString& text);

private:
    ExecuteKind m_kind;
    QWidget* m_bottom = nullptr;
};

// The execution dialog of a target window class: OK refuses while a target (or the source form)
// holds an unsaved edit, brings the target window up with a new header and the chosen lines, and
// closes.
template <class Target>
class TExecuteBase : public ExecuteBaseForm {
protected:
    using ExecuteBaseForm::ExecuteBaseForm;

    virtual ExecuteTarget target() const = 0;
    // The new header's fields (number, dates, parties...), appended in edit.
    virtual void writeHeader(DataSet& header, const QString& today) = 0;
    // After the header: the target's toolbar and edit state.
    virtual void targetShown(Target&) {}
    // After the target took the lines, before the dialog closes.
    virtual void made(Target&) {}

    static bool editing(Form* form)
    {
        auto* window = qobject_cast<Target*>(form);
        return window && window->CDS_main->isEditing();
    }

    void makeTarget() final
    {
        const ExecuteTarget kind = target();
        if (kind.className.isEmpty()) {
            close();
            return;
        }
        if (!kind.sourceForm.isEmpty())
            for (Form* form : Form::forms())
                if (form->objectName() == kind.sourceForm && editing(form)) {
                    refuse(kind.sourceBusy);
                    return;
                }
        // The dialog closes at the end of this step: its calls' event passes draw nothing of it.
        setUpdatesEnabled(false);
        const auto redraw = qScopeGuard([this] { setUpdatesEnabled(true); });
        // Read before the window shows: the call's event pass would draw it once more.
        const QString today = serverToday();
        Form* shown = ExecuteCandidates::openTarget(kind.className, kind.busy, &TExecuteBase::editing);
        if (!shown)
            return;
        auto* window = qobject_cast<Target*>(shown);
        if (!window)
            throw EInvalidOperation(kind.className + QStringLiteral(" is not open"));
        newHeader(*window->CDS_main, [&](DataSet& header) { writeHeader(header, today); });
        targetShown(*window);
        handOverChosenLines(*window->CDS_delta);
        made(*window);
        close();
        activate(*window);
    }
};

} // namespace kv
