<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0">
<METADATA>
<FIELDS>
<FIELD attrname="id_marca" fieldtype="i2"/>
<FIELD attrname="marca_nome" fieldtype="string" WIDTH="20"/>
</FIELDS>
<PARAMS LCID="1046"/>
</METADATA>
<ROWDATA>
<ROW id_marca="1" marca_nome="Aurora"/>
<ROW id_marca="2" marca_nome="Brisa Sul"/>
<ROW id_marca="3" marca_nome="Cristal"/>
<ROW id_marca="4" marca_nome="Horizonte"/>
<ROW id_marca="5" marca_nome="Litoral"/>
<ROW id_marca="6" marca_nome="Serrana"/>
</ROWDATA>
</DATAPACKET>
