// Base dialog of the program: a QDialog that keeps its name; its controls
// grow to their texts (lass_texte_wachsen).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

class CDialog : public QDialog {
public:
    CDialog(QWidget* eltern = nullptr, const CQString& name = CQString(),
            Qt::WindowFlags flags = Qt::WindowFlags());
    // As above, then the modality set to modal.
    CDialog(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags);
    ~CDialog() override;

    const CQString& gib_name() const { return fname; }

private:
    CQString fname;
};
