// libxlsxwriter is loaded the first time a workbook is written, not with the
// program: it brings the whole of OpenSSL's libcrypto with it (for the MD5
// of pictures, which the reports never insert), and loading both cost the
// start of the window more than all of its pages. Each function the export
// calls is defined here with the library's own declaration and forwards to
// the library's; one the export starts to use must be added here too (the
// link then names it). Where the library cannot be loaded, no workbook is
// created and the export refuses as for any workbook that cannot be written.
#include <dlfcn.h>
#include <xlsxwriter.h>

namespace {

void* library()
{
    static void* const handle = dlopen(TOLARIUS_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename Function>
Function* resolved(const char* name)
{
    void* handle = library();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

} // namespace

// The body of each function: the library's own, found once, with `fallback`
// (never reached once a workbook exists) where the library is missing.
#define TOLARIUS_FORWARD(name, fallback, ...)                                                                          \
    static auto* const real = resolved<decltype(name)>(#name);                                                         \
    return real ? real(__VA_ARGS__) : fallback

lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options)
{
    TOLARIUS_FORWARD(workbook_new_opt, nullptr, filename, options);
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname)
{
    TOLARIUS_FORWARD(workbook_add_worksheet, nullptr, workbook, sheetname);
}

lxw_format* workbook_add_format(lxw_workbook* workbook)
{
    TOLARIUS_FORWARD(workbook_add_format, nullptr, workbook);
}

lxw_error workbook_close(lxw_workbook* workbook)
{
    TOLARIUS_FORWARD(workbook_close, LXW_ERROR_CREATING_XLSX_FILE, workbook);
}

void format_set_align(lxw_format* format, uint8_t alignment)
{
    TOLARIUS_FORWARD(format_set_align, void(), format, alignment);
}

void format_set_bold(lxw_format* format)
{
    TOLARIUS_FORWARD(format_set_bold, void(), format);
}

void format_set_bottom(lxw_format* format, uint8_t style)
{
    TOLARIUS_FORWARD(format_set_bottom, void(), format, style);
}

void format_set_font_size(lxw_format* format, double size)
{
    TOLARIUS_FORWARD(format_set_font_size, void(), format, size);
}

void format_set_num_format(lxw_format* format, const char* num_format)
{
    TOLARIUS_FORWARD(format_set_num_format, void(), format, num_format);
}

void format_set_text_wrap(lxw_format* format)
{
    TOLARIUS_FORWARD(format_set_text_wrap, void(), format);
}

lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string,
                                 lxw_format* format)
{
    TOLARIUS_FORWARD(worksheet_write_string, LXW_ERROR_CREATING_XLSX_FILE, worksheet, row, col, string, format);
}

lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format)
{
    TOLARIUS_FORWARD(worksheet_write_number, LXW_ERROR_CREATING_XLSX_FILE, worksheet, row, col, number, format);
}

lxw_error worksheet_write_datetime(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, lxw_datetime* datetime,
                                   lxw_format* format)
{
    TOLARIUS_FORWARD(worksheet_write_datetime, LXW_ERROR_CREATING_XLSX_FILE, worksheet, row, col, datetime, format);
}

lxw_error worksheet_write_formula_num(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* formula,
                                      lxw_format* format, double result)
{
    TOLARIUS_FORWARD(worksheet_write_formula_num, LXW_ERROR_CREATING_XLSX_FILE, worksheet, row, col, formula, format,
                     result);
}

lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col, double width,
                               lxw_format* format)
{
    TOLARIUS_FORWARD(worksheet_set_column, LXW_ERROR_CREATING_XLSX_FILE, worksheet, first_col, last_col, width, format);
}

void worksheet_freeze_panes(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col)
{
    TOLARIUS_FORWARD(worksheet_freeze_panes, void(), worksheet, row, col);
}

char* lxw_strerror(lxw_error error_num)
{
    static char unknown[] = "libxlsxwriter";
    TOLARIUS_FORWARD(lxw_strerror, unknown, error_num);
}

void lxw_rowcol_to_cell(char* cell_name, lxw_row_t row, lxw_col_t col)
{
    TOLARIUS_FORWARD(lxw_rowcol_to_cell, void(), cell_name, row, col);
}

void lxw_rowcol_to_range(char* range, lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row, lxw_col_t last_col)
{
    TOLARIUS_FORWARD(lxw_rowcol_to_range, void(), range, first_row, first_col, last_row, last_col);
}
