#pragma once

#include <memory>

class TBillPrint;
class TRouteBase;

namespace kv {
class DataSet;
namespace report {
class Report;
}
} // namespace kv

// Printing and the two Excel formats of a channel document form: the framework's document printing
// (the print data Print, the report with the template report/<title>.rtm, the counter spare8) with
// the channel's handling of failures, the standard format of the lines and the extended size-grid
// format of CDS_PRINT.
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
    void N1Click();          // "标准格式": the lines as an .xls
    void N2Click();          // "扩展格式": the size grid with amounts

    kv::report::Report& report();

private:
    // Runs an operation; the delivery and the return end an unexpected failure silently.
    template <typename Step>
    void guarded(Step step);

    TRouteBase& m_form;
    std::unique_ptr<TBillPrint> m_print;
    kv::DataSet* DeltaPrint = nullptr;
    kv::DataSet* cds_ExportToExcel = nullptr;
};
