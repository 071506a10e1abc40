; Orvantis palette: the built-in colours. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000000
Color_Deg_Metka=$000000
Color_Planets_Metka_Chart1=$0000FF
Color_Planets_Metka_Chart2=$FF0000
Color_ZodiacColor1=$FFCCE6
Color_ZodiacColor2=$FF51A8
Color_ZodiacColor3=$FFF0F8
Color_ZodiacColor4=$FF95CA
Color_Card_Cusp_Chart1=$0000FF
Color_Second_Wheel_Filler=$FFF0F8
