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
<ROW id_marca="1" marca_nome="Daikin"/>
<ROW id_marca="2" marca_nome="Electra"/>
<ROW id_marca="3" marca_nome="Ferroli"/>
<ROW id_marca="4" marca_nome="Panasonic"/>
<ROW id_marca="5" marca_nome="Pioneer"/>
<ROW id_marca="6" marca_nome="Toshiba"/>
<ROW id_marca="7" marca_nome="Blueair"/>
<ROW id_marca="8" marca_nome="Dyson"/>
<ROW id_marca="9" marca_nome="Denon"/>
<ROW id_marca="10" marca_nome="Fosi Audio"/>
<ROW id_marca="11" marca_nome="Fossi Audio"/>
<ROW id_marca="12" marca_nome="Marantz"/>
<ROW id_marca="13" marca_nome="Nakamichi"/>
<ROW id_marca="14" marca_nome="Philips"/>
<ROW id_marca="15" marca_nome="Sony"/>
<ROW id_marca="16" marca_nome="Yamaha"/>
<ROW id_marca="17" marca_nome="BrandUnknown"/>
<ROW id_marca="18" marca_nome="Roberts"/>
<ROW id_marca="19" marca_nome="Hayear"/>
<ROW id_marca="20" marca_nome="DVD Players"/>
<ROW id_marca="21" marca_nome="Manhattan"/>
<ROW id_marca="22" marca_nome="Tesla"/>
<ROW id_marca="23" marca_nome="S2 Digital"/>
<ROW id_marca="24" marca_nome="DynaScan"/>
<ROW id_marca="25" marca_nome="Domo"/>
<ROW id_marca="26" marca_nome="Klarstein"/>
<ROW id_marca="27" marca_nome="Mitsubishi"/>
<ROW id_marca="28" marca_nome="ProBreeze"/>
<ROW id_marca="29" marca_nome="Seville Classics"/>
<ROW id_marca="30" marca_nome="Dimplex"/>
<ROW id_marca="31" marca_nome="Whalen Furniture"/>
<ROW id_marca="32" marca_nome="Handicap Ceiling Lif"/>
<ROW id_marca="33" marca_nome="PowerAcoustik"/>
<ROW id_marca="34" marca_nome="Blyss"/>
<ROW id_marca="35" marca_nome="Levoit"/>
<ROW id_marca="36" marca_nome="Arlec"/>
<ROW id_marca="37" marca_nome="HLKZine"/>
<ROW id_marca="38" marca_nome="Moredig"/>
<ROW id_marca="39" marca_nome="Noma"/>
<ROW id_marca="40" marca_nome="Prolights"/>
<ROW id_marca="41" marca_nome="Tween"/>
<ROW id_marca="42" marca_nome="Unknown"/>
<ROW id_marca="43" marca_nome="MiniDisc"/>
<ROW id_marca="44" marca_nome="Mrocioa"/>
<ROW id_marca="45" marca_nome="OREI HDMI Switcher"/>
<ROW id_marca="46" marca_nome="Roksan"/>
<ROW id_marca="47" marca_nome="Tomlov Microscope"/>
<ROW id_marca="48" marca_nome="Topping"/>
<ROW id_marca="49" marca_nome="QNAP"/>
<ROW id_marca="50" marca_nome="Acer"/>
<ROW id_marca="51" marca_nome="Canon"/>
<ROW id_marca="52" marca_nome="Epson"/>
<ROW id_marca="53" marca_nome="NEC"/>
<ROW id_marca="54" marca_nome="TOPTRO"/>
<ROW id_marca="55" marca_nome="Thunrlge"/>
<ROW id_marca="56" marca_nome="Wanbo"/>
<ROW id_marca="57" marca_nome="Yoton"/>
<ROW id_marca="58" marca_nome="Bomaker"/>
<ROW id_marca="59" marca_nome="JBL"/>
<ROW id_marca="60" marca_nome="Kogan"/>
<ROW id_marca="61" marca_nome="Ultimea"/>
<ROW id_marca="62" marca_nome="Vizio"/>
<ROW id_marca="63" marca_nome="Edifier"/>
<ROW id_marca="64" marca_nome="Kanto YU"/>
<ROW id_marca="65" marca_nome="Apple"/>
<ROW id_marca="66" marca_nome="Kaleidescape"/>
<ROW id_marca="67" marca_nome="MAG"/>
<ROW id_marca="68" marca_nome="elWron"/>
<ROW id_marca="69" marca_nome="Bush"/>
<ROW id_marca="70" marca_nome="ContinentalEdison"/>
<ROW id_marca="71" marca_nome="Crown"/>
<ROW id_marca="72" marca_nome="Emerson"/>
<ROW id_marca="73" marca_nome="Grundig"/>
<ROW id_marca="74" marca_nome="Hitachi"/>
<ROW id_marca="75" marca_nome="Hotels"/>
<ROW id_marca="76" marca_nome="JVC"/>
<ROW id_marca="77" marca_nome="Magnavox"/>
<ROW id_marca="78" marca_nome="SEG"/>
<ROW id_marca="79" marca_nome="Samsung"/>
<ROW id_marca="80" marca_nome="Sanyo"/>
<ROW id_marca="81" marca_nome="Technika"/>
<ROW id_marca="82" marca_nome="Tevion"/>
<ROW id_marca="83" marca_nome="Cleartouch"/>
<ROW id_marca="84" marca_nome="i3-Technologies"/>
<ROW id_marca="85" marca_nome="Brio"/>
<ROW id_marca="86" marca_nome="K-Line"/>
<ROW id_marca="87" marca_nome="Uncle Miltons"/>
<ROW id_marca="88" marca_nome="Unknown-brand"/>
<ROW id_marca="89" marca_nome="WowWee-RoboSapien"/>
<ROW id_marca="90" marca_nome="LG"/>
<ROW id_marca="91" marca_nome="iLife"/>
<ROW id_marca="92" marca_nome="iRobot"/>
<ROW id_marca="93" marca_nome="Admiral"/>
<ROW id_marca="94" marca_nome="Amcor"/>
<ROW id_marca="95" marca_nome="Arctic King"/>
<ROW id_marca="96" marca_nome="Argo"/>
<ROW id_marca="97" marca_nome="Boulanger"/>
<ROW id_marca="98" marca_nome="Corlitec"/>
<ROW id_marca="99" marca_nome="DeLonghi"/>
<ROW id_marca="100" marca_nome="Eberg"/>
<ROW id_marca="101" marca_nome="Ecofort"/>
<ROW id_marca="102" marca_nome="Eurom"/>
<ROW id_marca="103" marca_nome="Frigidaire"/>
<ROW id_marca="104" marca_nome="General Electric"/>
<ROW id_marca="105" marca_nome="GoodHome"/>
<ROW id_marca="106" marca_nome="Haier"/>
<ROW id_marca="107" marca_nome="Honeywell"/>
<ROW id_marca="108" marca_nome="Innova"/>
<ROW id_marca="109" marca_nome="Insigna"/>
<ROW id_marca="110" marca_nome="Kenmore"/>
<ROW id_marca="111" marca_nome="Koldfront"/>
<ROW id_marca="112" marca_nome="Lifetime Air"/>
<ROW id_marca="113" marca_nome="MayTag"/>
<ROW id_marca="114" marca_nome="Midea"/>
<ROW id_marca="115" marca_nome="Oreck"/>
<ROW id_marca="116" marca_nome="Princess"/>
<ROW id_marca="117" marca_nome="Remko"/>
<ROW id_marca="118" marca_nome="SereneLife"/>
<ROW id_marca="119" marca_nome="SoleusAir"/>
<ROW id_marca="120" marca_nome="SuedwindAmbientika"/>
<ROW id_marca="121" marca_nome="Suntec"/>
<ROW id_marca="122" marca_nome="Zenith"/>
<ROW id_marca="123" marca_nome="Zephir"/>
<ROW id_marca="124" marca_nome="electriQ"/>
<ROW id_marca="125" marca_nome="3M"/>
<ROW id_marca="126" marca_nome="IQAir"/>
<ROW id_marca="127" marca_nome="Rohnson"/>
<ROW id_marca="128" marca_nome="Shark"/>
<ROW id_marca="129" marca_nome="Trotec"/>
<ROW id_marca="130" marca_nome="Winix"/>
<ROW id_marca="131" marca_nome="ASR"/>
<ROW id_marca="132" marca_nome="Adastra"/>
<ROW id_marca="133" marca_nome="Adcom"/>
<ROW id_marca="134" marca_nome="Aiwa"/>
<ROW id_marca="135" marca_nome="Auna"/>
<ROW id_marca="136" marca_nome="CambridgeAudio"/>
<ROW id_marca="137" marca_nome="Douk Audio"/>
<ROW id_marca="138" marca_nome="Elac"/>
<ROW id_marca="139" marca_nome="Emotiva"/>
<ROW id_marca="140" marca_nome="GPX"/>
<ROW id_marca="141" marca_nome="Harman Kardon"/>
<ROW id_marca="142" marca_nome="Integra"/>
<ROW id_marca="143" marca_nome="Logitech"/>
<ROW id_marca="144" marca_nome="MCM Custom Audio"/>
<ROW id_marca="145" marca_nome="NAD"/>
<ROW id_marca="146" marca_nome="Onkyo"/>
<ROW id_marca="147" marca_nome="Portta"/>
<ROW id_marca="148" marca_nome="Pyle"/>
<ROW id_marca="149" marca_nome="Rega"/>
<ROW id_marca="150" marca_nome="Revo"/>
<ROW id_marca="151" marca_nome="Rio"/>
<ROW id_marca="152" marca_nome="SMSL"/>
<ROW id_marca="153" marca_nome="SiriusXM"/>
<ROW id_marca="154" marca_nome="Technics"/>
<ROW id_marca="155" marca_nome="Terratec"/>
<ROW id_marca="156" marca_nome="X4TECH"/>
<ROW id_marca="157" marca_nome="Insignia"/>
<ROW id_marca="158" marca_nome="Oppo"/>
<ROW id_marca="159" marca_nome="Soniq"/>
<ROW id_marca="160" marca_nome="Sylvania"/>
<ROW id_marca="161" marca_nome="BOUYGUES"/>
<ROW id_marca="162" marca_nome="Cahors"/>
<ROW id_marca="163" marca_nome="Claro"/>
<ROW id_marca="164" marca_nome="Comcast"/>
<ROW id_marca="165" marca_nome="Cox"/>
<ROW id_marca="166" marca_nome="DSTV"/>
<ROW id_marca="167" marca_nome="EVO"/>
<ROW id_marca="168" marca_nome="Elisa Viihde"/>
<ROW id_marca="169" marca_nome="Eurolan"/>
<ROW id_marca="170" marca_nome="Evolution"/>
<ROW id_marca="171" marca_nome="Get"/>
<ROW id_marca="172" marca_nome="Huawei"/>
<ROW id_marca="173" marca_nome="Humax"/>
<ROW id_marca="174" marca_nome="Lenson"/>
<ROW id_marca="175" marca_nome="Micca"/>
<ROW id_marca="176" marca_nome="Mirage"/>
<ROW id_marca="177" marca_nome="Netgem"/>
<ROW id_marca="178" marca_nome="Octagon"/>
<ROW id_marca="179" marca_nome="Orange"/>
<ROW id_marca="180" marca_nome="Quasar"/>
<ROW id_marca="181" marca_nome="Rostelecom"/>
<ROW id_marca="182" marca_nome="SkyQ"/>
<ROW id_marca="183" marca_nome="Starcom"/>
<ROW id_marca="184" marca_nome="TechniSat"/>
<ROW id_marca="185" marca_nome="Telenet"/>
<ROW id_marca="186" marca_nome="Thomson"/>
<ROW id_marca="187" marca_nome="Xfinity"/>
<ROW id_marca="188" marca_nome="Bose"/>
<ROW id_marca="189" marca_nome="Brandt"/>
<ROW id_marca="190" marca_nome="Strato"/>
<ROW id_marca="191" marca_nome="Unknown Brand"/>
<ROW id_marca="192" marca_nome="Acoolir"/>
<ROW id_marca="193" marca_nome="Atomberg"/>
<ROW id_marca="194" marca_nome="Bell+Howell"/>
<ROW id_marca="195" marca_nome="Big Ass Fans"/>
<ROW id_marca="196" marca_nome="Cascade"/>
<ROW id_marca="197" marca_nome="Co Tech"/>
<ROW id_marca="198" marca_nome="ComfortZone"/>
<ROW id_marca="199" marca_nome="Costco"/>
<ROW id_marca="200" marca_nome="Daewoo"/>
<ROW id_marca="201" marca_nome="Eton"/>
<ROW id_marca="202" marca_nome="Hatari"/>
<ROW id_marca="203" marca_nome="KOENIC"/>
<ROW id_marca="204" marca_nome="Kinzo"/>
<ROW id_marca="205" marca_nome="Lasko"/>
<ROW id_marca="206" marca_nome="LeaderPro"/>
<ROW id_marca="207" marca_nome="Meaco"/>
<ROW id_marca="208" marca_nome="Mycarbon"/>
<ROW id_marca="209" marca_nome="OmniBreeze"/>
<ROW id_marca="210" marca_nome="Pepeo"/>
<ROW id_marca="211" marca_nome="Quads"/>
<ROW id_marca="212" marca_nome="Rowenta"/>
<ROW id_marca="213" marca_nome="Sencor"/>
<ROW id_marca="214" marca_nome="Silver Crest"/>
<ROW id_marca="215" marca_nome="Solis"/>
<ROW id_marca="216" marca_nome="TCP"/>
<ROW id_marca="217" marca_nome="U-Ultty"/>
<ROW id_marca="218" marca_nome="Ufesa"/>
<ROW id_marca="219" marca_nome="Vornado"/>
<ROW id_marca="220" marca_nome="Woozoo"/>
<ROW id_marca="221" marca_nome="Xpelair"/>
<ROW id_marca="222" marca_nome="Devola"/>
<ROW id_marca="223" marca_nome="Dr Heater"/>
<ROW id_marca="224" marca_nome="FlameMore"/>
<ROW id_marca="225" marca_nome="Hampton Bay"/>
<ROW id_marca="226" marca_nome="Konwin"/>
<ROW id_marca="227" marca_nome="Lifesmart"/>
<ROW id_marca="228" marca_nome="Orbegozo"/>
<ROW id_marca="229" marca_nome="Rolsen"/>
<ROW id_marca="230" marca_nome="ADJ"/>
<ROW id_marca="231" marca_nome="Airivo"/>
<ROW id_marca="232" marca_nome="Amazon"/>
<ROW id_marca="233" marca_nome="American Lighting"/>
<ROW id_marca="234" marca_nome="Antizer Flameless Ca"/>
<ROW id_marca="235" marca_nome="Aoguerbe"/>
<ROW id_marca="236" marca_nome="Artika"/>
<ROW id_marca="237" marca_nome="AuraGlow"/>
<ROW id_marca="238" marca_nome="AuraLED"/>
<ROW id_marca="239" marca_nome="Baltimore"/>
<ROW id_marca="240" marca_nome="Bawoo"/>
<ROW id_marca="241" marca_nome="BeamZ"/>
<ROW id_marca="242" marca_nome="BoomTone"/>
<ROW id_marca="243" marca_nome="Bower"/>
<ROW id_marca="244" marca_nome="Briloner"/>
<ROW id_marca="245" marca_nome="Brizled LED Icicle L"/>
<ROW id_marca="246" marca_nome="Cadrim"/>
<ROW id_marca="247" marca_nome="Calex"/>
<ROW id_marca="248" marca_nome="Cameo"/>
<ROW id_marca="249" marca_nome="Century"/>
<ROW id_marca="250" marca_nome="Combuh"/>
<ROW id_marca="251" marca_nome="Dasinko"/>
<ROW id_marca="252" marca_nome="Defiant"/>
<ROW id_marca="253" marca_nome="Deluxe Homeart"/>
<ROW id_marca="254" marca_nome="Duni"/>
<ROW id_marca="255" marca_nome="EAMBRITE"/>
<ROW id_marca="256" marca_nome="ECOLITE"/>
<ROW id_marca="257" marca_nome="EGLO"/>
<ROW id_marca="258" marca_nome="EVE"/>
<ROW id_marca="259" marca_nome="Feron"/>
<ROW id_marca="260" marca_nome="Golden Power"/>
<ROW id_marca="261" marca_nome="Govee"/>
<ROW id_marca="262" marca_nome="HGomx"/>
<ROW id_marca="263" marca_nome="HomeMost LED"/>
<ROW id_marca="264" marca_nome="Hovvida"/>
<ROW id_marca="265" marca_nome="Hxweiye"/>
<ROW id_marca="266" marca_nome="ISY"/>
<ROW id_marca="267" marca_nome="JYSK"/>
<ROW id_marca="268" marca_nome="Jialine Candle"/>
<ROW id_marca="269" marca_nome="KODA"/>
<ROW id_marca="270" marca_nome="Keepsmile"/>
<ROW id_marca="271" marca_nome="Kernowo"/>
<ROW id_marca="272" marca_nome="Kikilive"/>
<ROW id_marca="273" marca_nome="KooPower"/>
<ROW id_marca="274" marca_nome="L8Star"/>
<ROW id_marca="275" marca_nome="Lethe"/>
<ROW id_marca="276" marca_nome="Lotti LED"/>
<ROW id_marca="277" marca_nome="Lucoza"/>
<ROW id_marca="278" marca_nome="Luminara"/>
<ROW id_marca="279" marca_nome="Luminarte"/>
<ROW id_marca="280" marca_nome="MonsterIlluminessenc"/>
<ROW id_marca="281" marca_nome="Monster Basics"/>
<ROW id_marca="282" marca_nome="Msmkeji"/>
<ROW id_marca="283" marca_nome="Neewer"/>
<ROW id_marca="284" marca_nome="Neuhaus"/>
<ROW id_marca="285" marca_nome="Nexillumi"/>
<ROW id_marca="286" marca_nome="Northerns Light"/>
<ROW id_marca="287" marca_nome="OLLNY"/>
<ROW id_marca="288" marca_nome="ONN-Lighting"/>
<ROW id_marca="289" marca_nome="Oremi"/>
<ROW id_marca="290" marca_nome="Ove"/>
<ROW id_marca="291" marca_nome="Paulman"/>
<ROW id_marca="292" marca_nome="Piaozoo"/>
<ROW id_marca="293" marca_nome="Power Lighting"/>
<ROW id_marca="294" marca_nome="Puck Button"/>
<ROW id_marca="295" marca_nome="Pumpkin Lights"/>
<ROW id_marca="296" marca_nome="QTX"/>
<ROW id_marca="297" marca_nome="RY King"/>
<ROW id_marca="298" marca_nome="Sonoff"/>
<ROW id_marca="299" marca_nome="Sunset Lamp"/>
<ROW id_marca="300" marca_nome="T-SUN"/>
<ROW id_marca="301" marca_nome="TAO"/>
<ROW id_marca="302" marca_nome="Tridonic"/>
<ROW id_marca="303" marca_nome="Tuya"/>
<ROW id_marca="304" marca_nome="Tween lights"/>
<ROW id_marca="305" marca_nome="Tzumi"/>
<ROW id_marca="306" marca_nome="UFO Sunset Lamp"/>
<ROW id_marca="307" marca_nome="V-TAC"/>
<ROW id_marca="308" marca_nome="Varilux"/>
<ROW id_marca="309" marca_nome="Veezio"/>
<ROW id_marca="310" marca_nome="Warmoon"/>
<ROW id_marca="311" marca_nome="Xtreme Lit LEDs"/>
<ROW id_marca="312" marca_nome="iDual"/>
<ROW id_marca="313" marca_nome="tuffenough"/>
<ROW id_marca="314" marca_nome="Aorus"/>
<ROW id_marca="315" marca_nome="BenQ"/>
<ROW id_marca="316" marca_nome="Clinton Electronics"/>
<ROW id_marca="317" marca_nome="Loncevon"/>
<ROW id_marca="318" marca_nome="Monoprice"/>
<ROW id_marca="319" marca_nome="ABOX"/>
<ROW id_marca="320" marca_nome="Anker"/>
<ROW id_marca="321" marca_nome="Apeman"/>
<ROW id_marca="322" marca_nome="Artlii"/>
<ROW id_marca="323" marca_nome="Byintek"/>
<ROW id_marca="324" marca_nome="Casio"/>
<ROW id_marca="325" marca_nome="Coolux"/>
<ROW id_marca="326" marca_nome="Dell"/>
<ROW id_marca="327" marca_nome="Eiki"/>
<ROW id_marca="328" marca_nome="Gateway"/>
<ROW id_marca="329" marca_nome="Groview"/>
<ROW id_marca="330" marca_nome="InFocus"/>
<ROW id_marca="331" marca_nome="Jinhoo"/>
<ROW id_marca="332" marca_nome="Maxell"/>
<ROW id_marca="333" marca_nome="Minolta"/>
<ROW id_marca="334" marca_nome="NexiGo"/>
<ROW id_marca="335" marca_nome="ONOAYO"/>
<ROW id_marca="336" marca_nome="Optoma"/>
<ROW id_marca="337" marca_nome="PVO"/>
<ROW id_marca="338" marca_nome="Promethean"/>
<ROW id_marca="339" marca_nome="Rayfoto"/>
<ROW id_marca="340" marca_nome="SAKAWA"/>
<ROW id_marca="341" marca_nome="SMART"/>
<ROW id_marca="342" marca_nome="StereoBoomm"/>
<ROW id_marca="343" marca_nome="TopVisionTec"/>
<ROW id_marca="344" marca_nome="Vamvo"/>
<ROW id_marca="345" marca_nome="Vankyo"/>
<ROW id_marca="346" marca_nome="ViewSonic"/>
<ROW id_marca="347" marca_nome="Vivitek"/>
<ROW id_marca="348" marca_nome="WeWatch"/>
<ROW id_marca="349" marca_nome="WiMiUS"/>
<ROW id_marca="350" marca_nome="Audac"/>
<ROW id_marca="351" marca_nome="Bauhn"/>
<ROW id_marca="352" marca_nome="Bestisan"/>
<ROW id_marca="353" marca_nome="Canton"/>
<ROW id_marca="354" marca_nome="Comhear"/>
<ROW id_marca="355" marca_nome="Craig"/>
<ROW id_marca="356" marca_nome="Creative"/>
<ROW id_marca="357" marca_nome="DutchOriginals"/>
<ROW id_marca="358" marca_nome="Hisense"/>
<ROW id_marca="359" marca_nome="Klipsch"/>
<ROW id_marca="360" marca_nome="Larksound"/>
<ROW id_marca="361" marca_nome="Majority"/>
<ROW id_marca="362" marca_nome="Onn"/>
<ROW id_marca="363" marca_nome="Pheanoo"/>
<ROW id_marca="364" marca_nome="PolkAudio"/>
<ROW id_marca="365" marca_nome="Quantis"/>
<ROW id_marca="366" marca_nome="RCA"/>
<ROW id_marca="367" marca_nome="Sennheiser"/>
<ROW id_marca="368" marca_nome="Sonos"/>
<ROW id_marca="369" marca_nome="TCL"/>
<ROW id_marca="370" marca_nome="TaoTronics"/>
<ROW id_marca="371" marca_nome="Teufel"/>
<ROW id_marca="372" marca_nome="Xiaomi"/>
<ROW id_marca="373" marca_nome="Yarra"/>
<ROW id_marca="374" marca_nome="iLive"/>
<ROW id_marca="375" marca_nome="Audioengine"/>
<ROW id_marca="376" marca_nome="Biseoamz"/>
<ROW id_marca="377" marca_nome="Bowers and Wilkins"/>
<ROW id_marca="378" marca_nome="Bumpboxx"/>
<ROW id_marca="379" marca_nome="Como Audio"/>
<ROW id_marca="380" marca_nome="DollarTec BT5AmpBoar"/>
<ROW id_marca="381" marca_nome="Eastern"/>
<ROW id_marca="382" marca_nome="Fluance"/>
<ROW id_marca="383" marca_nome="Generic Unknown Bran"/>
<ROW id_marca="384" marca_nome="Geneva"/>
<ROW id_marca="385" marca_nome="IBIZA Sound"/>
<ROW id_marca="386" marca_nome="KEF"/>
<ROW id_marca="387" marca_nome="Microlab"/>
<ROW id_marca="388" marca_nome="Naim"/>
<ROW id_marca="389" marca_nome="Ottolives"/>
<ROW id_marca="390" marca_nome="Q Acoustics"/>
<ROW id_marca="391" marca_nome="Ruark"/>
<ROW id_marca="392" marca_nome="Sangean"/>
<ROW id_marca="393" marca_nome="Steljes"/>
<ROW id_marca="394" marca_nome="Bqeel"/>
<ROW id_marca="395" marca_nome="Formuler"/>
<ROW id_marca="396" marca_nome="Mecool"/>
<ROW id_marca="397" marca_nome="Roku"/>
<ROW id_marca="398" marca_nome="AWA"/>
<ROW id_marca="399" marca_nome="Akai"/>
<ROW id_marca="400" marca_nome="AmazonBasics"/>
<ROW id_marca="401" marca_nome="Android"/>
<ROW id_marca="402" marca_nome="Apex"/>
<ROW id_marca="403" marca_nome="BBK"/>
<ROW id_marca="404" marca_nome="BGH"/>
<ROW id_marca="405" marca_nome="Baird"/>
<ROW id_marca="406" marca_nome="Blaupunkt"/>
<ROW id_marca="407" marca_nome="Blitzwolf"/>
<ROW id_marca="408" marca_nome="Bolva"/>
<ROW id_marca="409" marca_nome="CCE"/>
<ROW id_marca="410" marca_nome="Cadillac"/>
<ROW id_marca="411" marca_nome="Cranker"/>
<ROW id_marca="412" marca_nome="DYON"/>
<ROW id_marca="413" marca_nome="Denver"/>
<ROW id_marca="414" marca_nome="Devant"/>
<ROW id_marca="415" marca_nome="Digihome"/>
<ROW id_marca="416" marca_nome="Dual"/>
<ROW id_marca="417" marca_nome="Dynex"/>
<ROW id_marca="418" marca_nome="EdenWood"/>
<ROW id_marca="419" marca_nome="Element"/>
<ROW id_marca="420" marca_nome="Elements"/>
<ROW id_marca="421" marca_nome="Elitelux"/>
<ROW id_marca="422" marca_nome="Enseo"/>
<ROW id_marca="423" marca_nome="Erisson"/>
<ROW id_marca="424" marca_nome="EssentielB"/>
<ROW id_marca="425" marca_nome="FINLUX"/>
<ROW id_marca="426" marca_nome="Fetch"/>
<ROW id_marca="427" marca_nome="Ffalcon"/>
<ROW id_marca="428" marca_nome="Funai"/>
<ROW id_marca="429" marca_nome="Furrion"/>
<ROW id_marca="430" marca_nome="GVA"/>
<ROW id_marca="431" marca_nome="Gigabyte"/>
<ROW id_marca="432" marca_nome="Gogen"/>
<ROW id_marca="433" marca_nome="Grandin"/>
<ROW id_marca="434" marca_nome="GuestTek"/>
<ROW id_marca="435" marca_nome="Kendo"/>
<ROW id_marca="436" marca_nome="Kraft"/>
<ROW id_marca="437" marca_nome="LodgeNet"/>
<ROW id_marca="438" marca_nome="Loewe"/>
<ROW id_marca="439" marca_nome="Manta"/>
<ROW id_marca="440" marca_nome="Matsui"/>
<ROW id_marca="441" marca_nome="Medion"/>
<ROW id_marca="442" marca_nome="Mivar"/>
<ROW id_marca="443" marca_nome="Neo"/>
<ROW id_marca="444" marca_nome="Nevir"/>
<ROW id_marca="445" marca_nome="Oky"/>
<ROW id_marca="446" marca_nome="PDi"/>
<ROW id_marca="447" marca_nome="Platinum"/>
<ROW id_marca="448" marca_nome="PrismPlus"/>
<ROW id_marca="449" marca_nome="Sankey"/>
<ROW id_marca="450" marca_nome="Sceptre"/>
<ROW id_marca="451" marca_nome="Seiki"/>
<ROW id_marca="452" marca_nome="Sharp"/>
<ROW id_marca="453" marca_nome="Silver"/>
<ROW id_marca="454" marca_nome="SkyVue"/>
<ROW id_marca="455" marca_nome="Strong"/>
<ROW id_marca="456" marca_nome="Sunbrite"/>
<ROW id_marca="457" marca_nome="Supra"/>
<ROW id_marca="458" marca_nome="Sweex"/>
<ROW id_marca="459" marca_nome="Syntax-Brillian"/>
<ROW id_marca="460" marca_nome="Telefunken"/>
<ROW id_marca="461" marca_nome="United"/>
<ROW id_marca="462" marca_nome="Viano"/>
<ROW id_marca="463" marca_nome="Viore"/>
<ROW id_marca="464" marca_nome="Vitec"/>
<ROW id_marca="465" marca_nome="Waltham"/>
<ROW id_marca="466" marca_nome="Watson"/>
<ROW id_marca="467" marca_nome="Wbox"/>
<ROW id_marca="468" marca_nome="Westinghouse"/>
</ROWDATA>
</DATAPACKET>
