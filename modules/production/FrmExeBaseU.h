#pragma once

#include <QList>
#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

class TProductInBase;

// What tells the production execution windows apart: the source documents' list, the lines'
// query and columns, the open quantity.
struct TFrmExeKind {
    QString formName;                                       // "FrmExe"
    QList<std::pair<const char*, const char*>> billColumns; // the source documents: field, title
    QString billPartyField;                                 // the source's party the filter keeps
    QString linesHead;                                      // the lines' query before " from <view>"
    QString linesJoin;                                      // after the view, before " where "
    QString linesNumber = QStringLiteral("djbh");           // the source number's column
    QString linesCondition;                                 // after "where djbh='<n>'"
    QList<std::pair<const char*, const char*>> lineColumns; // after the mark: field, title
    QStringList hiddenColumns;                              // of those, hidden
    QString noticedColumn;                                  // the row's quantity already taken: "sl1"
};

// The production execution window: the source documents with open quantity on the left, the open
// lines of the selected one, ticked one by one (double click) or all at once ("全部") into the line
// buffer by variant; while lines are ticked the list is locked ("撤消编辑" frees it); "定位"; OK writes
// the header of the document window that opened it (writeHeader) and hands the buffered lines over.
// Modal; made and freed by its caller.
class TFrmExeBase : public kv::Form {
    Q_OBJECT
public:
    ~TFrmExeBase() override;

    bool EditMode = true;
    bool Loading = false;
    QString TargetTable;
    QString SourceView;
    QString NewNumber;
    QString TargetKind;
    TProductInBase* Target = nullptr;

    kv::DataSet* cds_Bill = nullptr;
    kv::DataSet* dx_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr;
    kv::DataSet* TempCDS2 = nullptr;
    kv::DataSet* cds = nullptr;

    QWidget* PlanPanel = nullptr;
    kv::ButtonEdit* RzButtonEdit1 = nullptr;
    kv::DataGrid* DBGridEh2 = nullptr;
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QLabel* RzLabel2 = nullptr;       // 浏览 / 编辑
    QCheckBox* cxCheckBox1 = nullptr; // 全部
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn5 = nullptr; // 撤消编辑

    // The lines of the selected source document (its scroll; not while loading).
    void cds_BillAfterScroll();
    void cxGrid1DBTableView1DblClick();
    void cxCheckBox1Click();
    void RzBitBtn5Click();
    void RzBitBtn3Click();
    void RzBitBtn1Click();
    // The source documents of one processor, chosen with the type picker.
    void RzButtonEdit1ButtonClick();

protected:
    explicit TFrmExeBase(TFrmExeKind kind);
    void doShow() override;

    // The target's header written from the selected source, its lines from the buffer.
    virtual void writeHeader(kv::DataSet& header) = 0;
    // The buffers a tick fills: the quantity buffer, by default alone.
    virtual QList<kv::DataSet*> preparedSets() const;
    // The current row's line appended to a buffer.
    virtual void appendLine(kv::DataSet& set);
    // OK needs a ticked row; the buffer handed over (none: the target takes no lines).
    virtual bool needsTicks() const { return true; }
    virtual kv::DataSet* chosenLines() const;

    QHBoxLayout* bottomBar = nullptr; // 全部, 撤消编辑, 确定, 退出

private:
    TFrmExeKind m_kind;
    bool m_busy = false;
    bool m_untickingAll = false;

    void showTicking(bool ticking);
};
