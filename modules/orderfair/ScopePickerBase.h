#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// What a fair's scope picker shows and says.
struct ScopePickerTexts {
    QString formName;
    QString caption;
    QString heading;
    QString codeField; // of the candidates and of the target rows
    QString codeTitle;
    QString nameField;
    QString nameTitle;
    QString noCandidates;
    QString saveCaption;
    QString closeCaption;
};

// A picker that adds candidates to a fair's scope: double clicks and "全选" tick candidates, each
// ticked one a row of the target record set, which alone is saved. Modal; frees itself when closed.
class TScopePickerBase : public kv::Form {
    Q_OBJECT
public:
    explicit TScopePickerBase(const ScopePickerTexts& texts);
    ~TScopePickerBase() override;

    QString FairCode;
    kv::DataSet* Temp = nullptr;   // the candidates: Sel, the code, the name (and SPDM)
    kv::DataSet* Target = nullptr; // the rows to be saved
    kv::DataGrid* DBGridEh1 = nullptr;
    QCheckBox* chkAll = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    void toggleCurrent();
    void selectAllChanged();
    void saveClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

    virtual QString candidateQuery() const = 0;
    virtual QString targetQuery() const = 0;
    // Sets the new target row's fields from the current candidate.
    virtual void fillTarget() = 0;
    // Before the target is saved; false keeps the dialog open.
    virtual bool beforeSave() { return true; }
    // The layout below the list, for a picker's own inputs.
    QVBoxLayout* extraArea() const { return m_extra; }

    const ScopePickerTexts m_texts;

private:
    void setTicked(bool ticked);
    QVBoxLayout* m_extra = nullptr;
};
