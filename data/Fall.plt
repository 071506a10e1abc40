; Fall palette: autumn oranges, browns and gold. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$14325A
Color_Deg_Metka=$14325A
Color_Planets_Metka_Chart1=$0028A0
Color_Planets_Metka_Chart2=$003C5A
Color_ZodiacColor1=$2878E6
Color_ZodiacColor2=$3C6EAA
Color_ZodiacColor3=$5AC8F0
Color_ZodiacColor4=$283CB4
Color_Card_Cusp_Chart1=$000096
Color_Second_Wheel_Filler=$D2EBFA
