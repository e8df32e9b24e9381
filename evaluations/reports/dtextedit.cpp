/*
 * Shows an HTML text in a modal editor and hands back the edited version. registriere_html_editor
 * installs a callback that builds a fresh dialog per call, loads the caller's HTML, and writes the
 * body fragment back only after OK on a changed document. The dialog adds no text state of its
 * own: text and modified flag live in the embedded editor.
 */
#include "evaluations/reports/dtextedit.h"

#include "evaluations/reports/wtextedit.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/steuerdatendienste.h"

#include <QDialogButtonBox>
#include <QGridLayout>

DTextEdit::DTextEdit(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setWindowTitle(tr("WYSIWYG HTML Editor"));
    resize(700, 400);
    layout = new QGridLayout(this);
    layout->setSpacing(gib_layout_abstand());
    layout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    editor = new WTextEdit(this, CQString());
    layout->addWidget(editor, 0, 0, 1, 1);
    layout->addWidget(buttonBox, 1, 0, 1, 1);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DTextEdit::~DTextEdit() = default;

void DTextEdit::setText(const CQString& html) { editor->loadHtml(html); }

CQString DTextEdit::text(bool fragment) const { return editor->documentHtml(fragment); }

bool DTextEdit::isModified() const { return editor->isDocumentModified(); }

void registriere_html_editor()
{
    setze_html_editor([](QWidget*, const CQString& titel, CQString& html) {
        DTextEdit dialog(nullptr, CQString(), Qt::WindowFlags());
        dialog.setWindowTitle(titel);
        dialog.setText(html);
        // OK without an edit also returns false, so the caller's HTML is not replaced by the form
        // Qt would write for the same text.
        if (dialog.exec() != QDialog::Accepted || !dialog.isModified())
            return false;
        html = dialog.text(true);
        return true;
    });
}
