; medium palette: middle tones of the four elements. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000000
Color_Deg_Metka=$303030
Color_Planets_Metka_Chart1=$0000B4
Color_Planets_Metka_Chart2=$B40000
Color_ZodiacColor1=$9696E6
Color_ZodiacColor2=$8CC896
Color_ZodiacColor3=$8CDCEB
Color_ZodiacColor4=$DCAA8C
Color_Card_Cusp_Chart1=$0000A0
Color_Second_Wheel_Filler=$E6E6E6
