// Small helpers shared by the files of the fault entry form.
#pragma once

#include "foundation/widgets/ccolor.h"

#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace erfassung {

// A text of the form, translated in the form's context.
inline QString tr_form(const char* text)
{
    return QCoreApplication::translate("CStoerungserfassungWidgetImpl", text, nullptr);
}

inline void zeige(std::initializer_list<QWidget*> felder, bool sichtbar)
{
    for (QWidget* w : felder) w->setVisible(sichtbar);
}

// The field's base colour; by default that of fields outside the FNN
// format ("/Privat/Farbe_nichtVDN").
inline void hebe_hervor(QWidget* feld, const QColor& farbe = gib_sv_farbe_nichtvdn().gib_qcolor())
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, farbe);
    feld->setPalette(p);
}

}  // namespace erfassung
