#pragma once

#include "ScopePickerBase.h"

class QLineEdit;

// "大类组选择": the product classes (values of property 1) that the fair does not hold yet, added to
// its classes, optionally all with one size number and one structure share.
class TDlSel : public TScopePickerBase {
    Q_OBJECT
public:
    TDlSel();
    ~TDlSel() override;

    QLineEdit* edtSizeInNumb = nullptr; // 尺码参与数
    QLineEdit* edtFrameRate = nullptr;  // 公司结构比例

protected:
    QString candidateQuery() const override;
    QString targetQuery() const override;
    void fillTarget() override;
    bool beforeSave() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the field is empty or holds a number (a whole one for the size number).
    bool valid(const QLineEdit* field) const;
    // Shows the refusal and focuses the field unless it holds a valid text.
    bool checkField(QLineEdit* field);
    bool m_checking = false;
    const QLineEdit* m_refused = nullptr; // the field whose text was refused last
};
