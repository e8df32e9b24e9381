// Base widget of the forms; its controls grow to their texts
// (lass_texte_wachsen).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CWidget : public QWidget {
    Q_OBJECT
public:
    CWidget(QWidget* eltern = nullptr, const CQString& name = CQString(),
            Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWidget() override;

    const CQString& gib_name() const { return fname; }

private:
    CQString fname;
};
