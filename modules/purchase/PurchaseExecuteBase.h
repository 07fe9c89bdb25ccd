#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QString>

#include "kv/rtl/Form.h"

#include "PurchaseHandOver.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
class RecordSet;
} // namespace kv

// The frame of the module's execution dialogs (order execution, notice execution): the open lines of a
// source document listed with their marks, the two candidate sets ("未…数" with the open quantities,
// "数量零" with zero), the code search, the method box and 确定/退出. Not modal, on top, freed when
// closed. A dialog gives its columns, its bottom row's order, how a line's open quantity is read and
// the target it makes. Not registered.
class TPurchaseExecuteBase : public kv::Form {
    Q_OBJECT
public:
    ~TPurchaseExecuteBase() override;

    // Set by the caller before the show.
    QString SourceLineTable;
    QString TargetLineTable;

    QString NewNumber; // drawn on show

    kv::DataSet* cds = nullptr;
    kv::DataSet* dx_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr; // with the open quantities
    kv::DataSet* TempCDS2 = nullptr; // "数量零"
    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QComboBox* cxComboBox1 = nullptr;
    QCheckBox* cxCheckBox1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;

    // The show's steps: the open lines listed, the candidate sets opened empty, the number drawn.
    // Server errors reach the caller.
    virtual void FormShow() = 0;
    void DBGridEh1DblClick();
    void cxCheckBox1Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    struct Column {
        const char* field;
        const char* title;
    };
    // The frame above the bottom row: the code search and the list with the mark column and these.
    TPurchaseExecuteBase(const QString& name, const QString& caption, std::initializer_list<Column> columns);

    // The bottom row, in the dialog's order, then the frame's end (确定/退出, the layout, the events).
    void addMethodBox(const QString& openItem); // "生成方式：" with "空白单", "数量零" and the open item
    void addAllBox();
    QCheckBox* addCheckBox(const QString& name, const QString& caption);
    void finishFrame();

    void doShow() override;

    // The list's query read into the list, the candidate sets opened empty; addFields adds the list's
    // calculated fields.
    void loadList(const QString& sql, const std::function<void()>& addFields);
    // The target's new header, appended in edit with the common fields (number, dates, parties,
    // operator, spare5, remark), then those own sets; its controls show the filled row once.
    void newHeader(kv::DataSet& header, const QString& today, const std::function<void(kv::DataSet&)>& own) const;
    // The marked lines of the chosen method into the target's lines (a blank document takes none),
    // as the dialog's last step: the chosen candidate set is closed, its rows now the target's.
    void handOverChosenLines(kv::DataSet& lines);

    // A list row's open quantity, as whole numbers: the open column less the done column (none: 0).
    QString m_openColumn = QStringLiteral("sl");
    QString m_doneColumn = QStringLiteral("sl1");
    // A candidate's SL1: 0, or its open quantity whatever its SL.
    bool m_openInSl1 = false;
    virtual void makeTarget() = 0;

    TPurchaseExecHandOver m_source; // the hand-over as the lines were loaded

private:
    bool m_loaded = false;
    QWidget* m_top = nullptr;
    QWidget* m_bottom = nullptr;
    QHBoxLayout* m_bottomLayout = nullptr;

    // The candidate lines of the list's rows (physical rows of its record set), appended to the set:
    // with their open quantities or with zero quantities. A value that cannot be written leaves its
    // column empty. sameLines: a set that holds just these rows' lines (made by this call), which an
    // empty target of its columns copies.
    void appendLines(kv::DataSet& target, const std::vector<int>& sourceRows, bool withQuantity,
                     const kv::DataSet* sameLines = nullptr);
};
