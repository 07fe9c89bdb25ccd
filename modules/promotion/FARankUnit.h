#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv {
class DataSet;
}

// The priority dialog "等级处理": the schemes of a distribution bill in priority order (SPXH 1 at
// the top); each move swaps a scheme with its neighbour, at once on the server and in the bill's lines.
class TFARankFrm : public kv::Form {
    Q_OBJECT
public:
    explicit TFARankFrm(kv::DataSet* lines, QWidget* parent = nullptr);

    QListWidget* ListBox1;
    QLineEdit* Edit1;
    QPushButton* btnUp;
    QPushButton* btnDown;

    void btnUpClick();
    void btnDownClick();

protected:
    void doShow() override;

private:
    // Swaps the lines at positions p and q (from 1) and writes both; a refusal puts them back.
    void swap(int p, int q);
    kv::DataSet* m_lines;
    QStringList m_schemes; // ProListDJBH by position
};
