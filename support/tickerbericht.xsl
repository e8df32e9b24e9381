<?xml version="1.0" encoding="UTF-8"?>
<!-- Fault ticker ("Störungsmeldung"): the ticker document's fields as one
     page. Parameter: titel. -->
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="titel" select="'Störungsbericht'"/>

  <xsl:template match="/">
    <xsl:variable name="t" select="(//Stoerungsdaten)[1]"/>
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title><xsl:value-of select="$titel"/></title>
      </head>
      <body>
        <h1>Störungsmeldung</h1>
        <xsl:if test="normalize-space($t/meldung_dulvem_vu_alarm) != ''">
          <p style="color:red"><xsl:value-of select="$t/meldung_dulvem_vu_alarm"/></p>
        </xsl:if>
        <table border="0" cellspacing="0" cellpadding="2">
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Datum:'"/><xsl:with-param name="feld" select="$t/datum"/></xsl:call-template>
          <tr><td><b>Von:</b></td><td><xsl:value-of select="concat($t/von, ' bis ', $t/bis)"/></td></tr>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Kriterium:'"/><xsl:with-param name="feld" select="$t/kriterium"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Bereich:'"/><xsl:with-param name="feld" select="$t/bereich"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Leitung:'"/><xsl:with-param name="feld" select="$t/leitung"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Fehlerart:'"/><xsl:with-param name="feld" select="$t/fehlerart"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Grund:'"/><xsl:with-param name="feld" select="$t/grund"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Maßnahmen:'"/><xsl:with-param name="feld" select="$t/massnahmen"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Fehlerort:'"/><xsl:with-param name="feld" select="$t/fehlerort"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Ausgefallene Orte:'"/><xsl:with-param name="feld" select="$t/orte"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Ausgefallene Nennscheinleistung (MVA):'"/><xsl:with-param name="feld" select="$t/leistungMVA"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Nicht gelieferte Leistung (MW):'"/><xsl:with-param name="feld" select="$t/leistungMW"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Besonderheiten:'"/><xsl:with-param name="feld" select="$t/besonderheiten"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Presseanfragen:'"/><xsl:with-param name="feld" select="$t/presseanfragen"/></xsl:call-template>
          <xsl:call-template name="zeile"><xsl:with-param name="text" select="'Bearbeiter:'"/><xsl:with-param name="feld" select="$t/bearbeiter"/></xsl:call-template>
        </table>
      </body>
    </html>
  </xsl:template>

  <!-- One row; a field with items gives one line per item. -->
  <xsl:template name="zeile">
    <xsl:param name="text"/>
    <xsl:param name="feld"/>
    <tr>
      <td valign="top"><b><xsl:value-of select="$text"/></b></td>
      <td>
        <xsl:choose>
          <xsl:when test="$feld/item">
            <xsl:for-each select="$feld/item">
              <xsl:if test="position() &gt; 1"><br/></xsl:if>
              <xsl:value-of select="."/>
            </xsl:for-each>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="$feld"/></xsl:otherwise>
        </xsl:choose>
      </td>
    </tr>
  </xsl:template>
</xsl:stylesheet>
