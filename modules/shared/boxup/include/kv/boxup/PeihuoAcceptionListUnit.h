#pragma once

#include <QString>

#include "kv/boxup/BoxUpOpen.h"
#include "kv/rtl/Form.h"

class QLabel;
class QTabWidget;
class QToolButton;
class TBoxUpScanPanel;

namespace kv {
class DataGrid;
class DataSet;
class DBEdit;
class ToolBar;
} // namespace kv

// "单据验收": the received quantities SL3 of the calling document's lines, scanned or typed, saved
// and confirmed; the caller accepts the document when the dialog ends with Yes and Accepted set.
class TPeihuoAcceptionList : public kv::Form {
    Q_OBJECT
public:
    TPeihuoAcceptionList(QWidget* owner, const kv::ScanVoice::Texts& voiceTexts);
    ~TPeihuoAcceptionList() override;

    kv::DataSet* BarcodeLayout = nullptr; // a copy of the caller's BarCode table
    QString SourceLinesTable;
    QString AcceptKind;
    QString AcceptDate;
    bool Accepted = false;

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* BtnAccept = nullptr;
    QToolButton* btnClose = nullptr;
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QTabWidget* RzPageControl1 = nullptr;
    TBoxUpScanPanel* ScanPanel = nullptr;
    kv::DBEdit* RZEd_QD = nullptr;
    kv::DBEdit* RZEd_JXS = nullptr;
    kv::DBEdit* RZEd_CK = nullptr;
    kv::DBEdit* RZEd_DP = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;

    // The caller's header and lines (not owned).
    void setDataSets(kv::DataSet* header, kv::DataSet* lines);
    kv::DataSet* header() const { return m_header; }
    kv::DataSet* lines() const { return m_lines; }

    void edttmKeyPress();
    void btnSaveClick();
    void btnEditClick();
    void BtnCancelClick();
    void BtnAcceptClick();
    void btnCloseClick();
    void SetState();

protected:
    void doShow() override;

private:
    kv::DataSet* m_header = nullptr;
    kv::DataSet* m_lines = nullptr;
    bool m_editing = false; // between "修改" and a save or cancel
};
