<?xml version="1.0" encoding="UTF-8"?>
<!-- The BNetzA files as HTML: the service's answer (Webclient_Response.xml),
     the read-back data and status files and the joined report data. Every
     element with children becomes a table of its children, every element
     with text a row of name and value; SOAP envelope and body are left out. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title>BNetzA</title>
        <style>table{border-collapse:collapse;margin:2px 0}td,th{border:1px solid #888;padding:2px 4px;font-family:sans-serif;font-size:9pt;text-align:left;vertical-align:top}caption{font-family:sans-serif;font-weight:bold;text-align:left}</style>
      </head>
      <body>
        <xsl:apply-templates select="*"/>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="*[local-name()='Envelope' or local-name()='Body' or local-name()='Header']" priority="3">
    <xsl:apply-templates select="*"/>
  </xsl:template>
  <xsl:template match="*[*]" priority="2">
    <table>
      <caption><xsl:value-of select="local-name()"/></caption>
      <xsl:for-each select="*">
        <tr>
          <th><xsl:value-of select="local-name()"/></th>
          <td>
            <xsl:choose>
              <xsl:when test="*"><xsl:apply-templates select="."/></xsl:when>
              <xsl:otherwise><xsl:value-of select="."/></xsl:otherwise>
            </xsl:choose>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
  <xsl:template match="*" priority="1">
    <table>
      <tr><th><xsl:value-of select="local-name()"/></th><td><xsl:value-of select="."/></td></tr>
    </table>
  </xsl:template>
</xsl:stylesheet>
