#pragma once

#include <memory>

class TRouteBase;

namespace kv::report {
class Report;
}

// Printing of a channel document form: the print data Print (the size pivot of the document's
// lines through st_PrintTable, with the header's, the lines' and the product's fields), the report
// on it with the template report/<title>.rtm, and the header's print counter spare8.
class TRoutePrint {
public:
    explicit TRoutePrint(TRouteBase& form);
    ~TRoutePrint();
    TRoutePrint(const TRoutePrint&) = delete;
    TRoutePrint& operator=(const TRoutePrint&) = delete;

    void BtnPrintClick();    // "打印": print without a dialog, count
    void ToolButton4Click(); // "预览": on screen, not counted
    void N3Click();          // "打印设置": the designer
    void N4Click();          // "标准打印": print and count, the list stays attached

    kv::report::Report& report();

private:
    void declarePrintFields();
    void openPrintData(); // template and data; the data's failure raises
    void printAndCount();
    void countPrint();

    TRouteBase& m_form;
    std::unique_ptr<kv::report::Report> m_report;
};
