// Modal dialog around one HTML editor with OK and Cancel.
#pragma once

#include "foundation/shell/cdialog.h"
#include "foundation/steuer/cqstring.h"

class QDialogButtonBox;
class QGridLayout;
class WTextEdit;

class DTextEdit : public CDialog {
    Q_OBJECT
public:
    DTextEdit(QWidget* eltern, const CQString& name, Qt::WindowFlags flags);
    ~DTextEdit() override;

    void setText(const CQString& html);
    // fragment: only the body content (see WTextEdit::documentHtml).
    CQString text(bool fragment) const;
    bool isModified() const;

private:
    QDialogButtonBox* buttonBox = nullptr;
    WTextEdit* editor = nullptr;
    QGridLayout* layout = nullptr;
};

// Lets the control-data editor edit HTML texts in this dialog; the program
// calls it once at start-up.
void registriere_html_editor();
