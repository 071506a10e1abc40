; blue palette: blues with navy lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$800000
Color_Deg_Metka=$800000
Color_Planets_Metka_Chart1=$CD0000
Color_Planets_Metka_Chart2=$800080
Color_ZodiacColor1=$FFBEAA
Color_ZodiacColor2=$FFD7C8
Color_ZodiacColor3=$FFEBE1
Color_ZodiacColor4=$F0A58C
Color_Card_Cusp_Chart1=$800000
Color_Second_Wheel_Filler=$FFF0EB
