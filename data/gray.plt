; gray palette: greys only. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$333333
Color_Deg_Metka=$333333
Color_Planets_Metka_Chart1=$666666
Color_Planets_Metka_Chart2=$000000
Color_ZodiacColor1=$999999
Color_ZodiacColor2=$666666
Color_ZodiacColor3=$FFFFFF
Color_ZodiacColor4=$CCCCCC
Color_Card_Cusp_Chart1=$333333
Color_Second_Wheel_Filler=$CCCCCC
