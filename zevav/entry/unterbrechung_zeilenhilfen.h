// Widget pieces the supply-interruption rows share: the begin and end edits
// filled from a stage and read back into it, the not-FNN background, the
// display text of a label setting, a text set only when it differs and the
// municipality choice of customer version 43.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

class CDatumLineEdit2;
class CVersorgungsstufen;
class CVu_base;
class QLineEdit;
class QWidget;

namespace vu_zeile {

// Shows the stage's own begin and end (report year and year check of the
// fault). Where the capture mode does not fit, the begin's bound is the
// fault's begin; the end's bound is the begin. A bound that the stored
// value lies before is left off, so that the edit never shows another time.
void zeige_zeiten(CDatumLineEdit2* beginn_edit, CDatumLineEdit2* ende_edit, const CVu_base& stufe);
// The begin of the edit into the stage (setze_neuen_beginn).
void nimm_beginn(const CDatumLineEdit2* edit, CVu_base& stufe, bool auto_ende);
// The end of the edit into the stage (setze_neues_ende); false and nothing
// stored for an end before the begin.
bool nimm_ende(const CDatumLineEdit2* edit, CVu_base& stufe);

// Background in the colour of "/Privat/Farbe_nichtVDN".
void nicht_fnn(QWidget* widget);
// The display text of the label setting (anzeigetext of its value).
QString einstellung_anzeige(const char* schluessel);
// Sets the text only when it differs, so that the cursor stays.
void setze_text(QLineEdit* edit, const QString& text);

// Customer version 43: the municipality chosen from the names of the year
// (dialog "Netzbetreiberauswahl" under the given heading); empty when
// cancelled.
CQString waehle_gemeinde(QWidget* eltern, int jahr, const QString& ueberschrift);
// The municipality with its key, its office (fuw) and district (fabgang)
// of the year into the stage; returns the key.
CQString nimm_gemeinde(CVersorgungsstufen& stufe, int jahr, const CQString& gemeinde);

}  // namespace vu_zeile
