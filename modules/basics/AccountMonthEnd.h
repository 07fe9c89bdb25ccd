#pragma once

#include "kv/rtl/Form.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace kv {
class DataSet;
class StringGrid;
} // namespace kv

// "账务月结": closes and reopens the accounting months one at a time, from the start month on.
class TFrmAccountMonthEnd : public kv::Form {
    Q_OBJECT
public:
    TFrmAccountMonthEnd();

    QComboBox* ComboBox1 = nullptr; // 年度
    kv::StringGrid* AdvS = nullptr; // 月份 / 是否月结
    QPushButton* BitBtn1 = nullptr; // 月结
    QPushButton* BitBtn3 = nullptr; // 反月结
    QPushButton* BitBtn4 = nullptr; // 状态导出
    QPushButton* BitBtn2 = nullptr; // 退出
    QPlainTextEdit* Memo1 = nullptr;
    kv::DataSet* CDS = nullptr;
    kv::DataSet* Cds1 = nullptr;

    void ComboBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void FormShow();
    void fillGrid(int year);
    void paintStates();
    bool readMode(); // the mode row into CDS; false (and said so) without one
    QString closingDate(const QString& year, const QString& month); // from the mode row in CDS
    bool readMonthRow(const QString& year, const QString& month);
    void addLog(const QString& line);
    int m_startYear = 0;
    int m_startMonth = 0;
};
