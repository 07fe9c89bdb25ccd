#pragma once

#include "kv/framework/DocumentAnalyseUnit.h"

class QListWidget;
class QToolButton;
class QWidget;

// What the three wholesale analyses share: the wholesaler and product pickers, the order and notice
// state lists, the statement, the menu and the columns they are picked from.
DocumentAnalyseValues WholeSaleAnalyseValues();
QString WholeSaleAnalyseCatalogue();

// The wholesale analyses' frame: the analysis with the field list panel of "排序设置", whose two
// buttons sort the chosen field.
class TWholeSaleAnalyseBaseFrm : public TDocumentAnalyseWindow {
    Q_OBJECT
public:
    explicit TWholeSaleAnalyseBaseFrm(const DocumentAnalyseValues& values);

    QWidget* Panel4 = nullptr; // the field list panel
    QListWidget* cxListBox1 = nullptr;
    QToolButton* RzButton1 = nullptr; // 关闭
    QToolButton* RzBitBtn3 = nullptr; // ascending
    QToolButton* RzBitBtn4 = nullptr; // descending
};
