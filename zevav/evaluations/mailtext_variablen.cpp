/*
 * Keeps one shared function object, empty until something is assigned; callers test it before
 * calling.
 */
#include "zevav/evaluations/mailtext_variablen.h"

FMailzeileErsetzen& gib_mailzeilen_ersetzung()
{
    static FMailzeileErsetzen ersetzen;
    return ersetzen;
}
