<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:variable name="txt_list">Liste</xsl:variable>
<a id="7">eins</a><a>zwei</a><b name="x">bx</b><b name="y">by</b><wert><![CDATA[roh]]></wert>
</xsl:stylesheet>
